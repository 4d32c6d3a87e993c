#pragma once
// The start-up window: a 640 x 480 picture with the label "LOADING...", a log of the progress texts, a
// progress bar that advances once a second against the length of the last start-up, and the button
// "ABORT STARTUP" (or Ctrl+F6), which ends the process at once.
//
// Hiding the window (hide(), close(), or anything else that reaches setVisible(false)) tears it down:
// log, button, bar, timer and picture go, and the seconds it was up are saved as the next start-up's
// length.

#include <QString>
#include <QTime>
#include <QWidget>

#include "com/Bstr.h"
#include "com/Guid.h"

class QFrame;
class QLabel;
class QPixmap;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;

namespace BtPavexMMIStartup {

class CPavexMMIStartup : public QWidget {
    Q_OBJECT

public:
    // Progress texts deeper than this are indented no further.
    static constexpr long kMaxIndentLevel = 100;

    CPavexMMIStartup(QWidget* parent, const char* name);
    ~CPavexMMIStartup() override;

    // Progress comes from the tick timer; the platform's values are not used.
    void SetProgressValue(CLSID clsidCaller, double fProgressValue);
    // Appends the text to the log, two spaces per level and "- " above level 0; nothing once torn down.
    void SetProgressText(CLSID clsidCaller, long iInfoHierarchy, BSTR bsProgressText);

    void setVisible(bool visible) override;

    // For the component and its tests: the parts while they exist, null once torn down.
    QLabel* LoadingLabel() const { return m_pLoadingLabel; }
    QTextEdit* Log() const { return m_pLog; }
    QPushButton* AbortButton() const { return m_pAbortButton; }
    QProgressBar* ProgressBar() const { return m_pProgressBar; }
    QFrame* ProgressFrame() const { return m_pProgressFrame; }
    int Ticks() const { return m_iTicks; }

public slots:
    void hide();

private slots:
    void ButtonPressed();
    void Timeout();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tearDown();

    QTime m_tStartTime;
    QTimer* m_pTickTimer = nullptr;
    QLabel* m_pLoadingLabel = nullptr;
    QTextEdit* m_pLog = nullptr;
    QPushButton* m_pAbortButton = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    // Qt 6's progress bar draws no frame of its own: this one draws the sunken box around it.
    QFrame* m_pProgressFrame = nullptr;
    QPixmap* m_pBackground = nullptr;
    int m_iTicks = 0;
    QString m_sConfigDirectory;
    QString m_sStartupTimeKey;
};

}  // namespace BtPavexMMIStartup
