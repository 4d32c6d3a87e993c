/*
 * Builds the start-up window with a fixed layout and keeps its time by counting ticks. m_iTicks
 * links the parts: Timeout() raises it once a second, the bar shows it, and setVisible(false)
 * saves it, to be read by the next window's constructor as the bar's range. tearDown() sets what
 * it deletes to null, and the log, tick and paint methods test for that, so calls that come later
 * do nothing.
 */
#include "CPavexMMIStartup.h"

#include <QFont>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

#include "QELConst.h"
#include "StartupSettings.h"
#include "generator/SettingsStore.h"
#include "generator/componentshell/QStringBstr.h"

namespace BtPavexMMIStartup {
namespace {

constexpr int kDefaultStartupSeconds = 100;
// One tick a second makes m_iTicks a count of seconds, the unit of the saved length and of the
// bar's range. Another interval would break both.
constexpr int kTickMilliseconds = 1000;
constexpr QColor kPanelGrey(224, 224, 224);

// Asks the widget for its own background role, since a push button does not use the same one as a
// plain widget.
void setBackgroundColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
}

// The seconds the last start-up took; none, zero or nonsense stands for the default.
int savedStartupSeconds(const QString& key) {
    // Text that is no number converts to 0, so "abc", 0 and -5 all give 100, while 37 stays 37.
    const int seconds = CBtSettings().value(key, 0).toInt();
    return seconds > 0 ? seconds : kDefaultStartupSeconds;
}

}  // namespace

CPavexMMIStartup::CPavexMMIStartup(QWidget* parent, const char* name) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name != nullptr ? name : ""));
    m_sStartupTimeKey = kSoftwarePlatformKey + kStartupTimeKey;
    const int totalSteps = savedStartupSeconds(m_sStartupTimeKey);
    resize(640, 480);
    m_tStartTime = QTime::currentTime();

    m_pTickTimer = new QTimer(this);
    connect(m_pTickTimer, &QTimer::timeout, this, &CPavexMMIStartup::Timeout);
    m_pTickTimer->start(kTickMilliseconds);

    QFont font(QStringLiteral("Arial"), 8);
    font.setBold(true);

    m_pAbortButton = new QPushButton(QStringLiteral("ABORT STARTUP"), this);
    setBackgroundColour(m_pAbortButton, kPanelGrey);
    m_pAbortButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6));
    m_pAbortButton->setFont(font);
    m_pAbortButton->setGeometry(520, 410, 110, 30);
    connect(m_pAbortButton, &QPushButton::clicked, this, &CPavexMMIStartup::ButtonPressed);

    m_pLoadingLabel = new QLabel(QStringLiteral("LOADING..."), this);
    m_pLoadingLabel->setGeometry(10, 293, 65, 15);
    m_pLoadingLabel->setFont(font);
    // A label leaves its background unpainted by default; without this the white set next would
    // not show over the picture.
    m_pLoadingLabel->setAutoFillBackground(true);
    setBackgroundColour(m_pLoadingLabel, Qt::white);

    m_pLog = new QTextEdit(this);
    m_pLog->setGeometry(10, 308, 180, 95);
    font.setBold(false);
    m_pLog->setFont(font);
    m_pLog->setReadOnly(true);
    m_pLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_pProgressFrame = new QFrame(this);
    m_pProgressFrame->setGeometry(10, 410, 490, 32);
    m_pProgressFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_pProgressFrame->setLineWidth(2);
    m_pProgressBar = new QProgressBar(m_pProgressFrame);
    // Must follow the frame style and line width, because the contents rectangle is what they
    // leave free inside.
    m_pProgressBar->setGeometry(m_pProgressFrame->contentsRect());
    m_pProgressBar->setRange(0, totalSteps);
    setBackgroundColour(m_pProgressBar, kPanelGrey);
    m_pProgressBar->setTextVisible(true);
    // Puts the value one below the minimum, here -1, which means no progress yet. The first tick
    // sets it to 1.
    m_pProgressBar->reset();

    m_sConfigDirectory = CBtSettings().value(kSoftwarePlatformKey + kConfigDirectoryKey, QString()).toString();
    m_pBackground = new QPixmap(m_sConfigDirectory + kBackgroundPicture);
}

CPavexMMIStartup::~CPavexMMIStartup() {
    // Releases what DoConnect() set up with QELConst::initialize() just before it made this
    // window.
    QELConst::cleanUp();
    delete m_pBackground;
}

void CPavexMMIStartup::SetProgressValue(CLSID /*clsidCaller*/, double /*fProgressValue*/) {}

void CPavexMMIStartup::SetProgressText(CLSID /*clsidCaller*/, long iInfoHierarchy, BSTR bsProgressText) {
    if (m_pLog == nullptr) return;
    QString line;
    if (iInfoHierarchy > 0) {
        // Level 2 gives four spaces and "- ", level 150 is cut to 100 and gives 200 spaces, and
        // level 0 or below gets no prefix. The limit is applied before the cast, so a huge level
        // cannot overflow the int.
        line.fill(QLatin1Char(' '), 2 * static_cast<int>(std::min(iInfoHierarchy, kMaxIndentLevel)));
        line += QLatin1String("- ");
    }
    // The log holds 8-bit text: what the code page lacks shows as '?'.
    line += QString::fromLatin1(QStringFromBstr(bsProgressText).toLatin1());
    m_pLog->append(line);
}

// QWidget::hide() is not virtual but calls the virtual setVisible(false), so hiding through a
// QWidget pointer takes the same path as this one.
void CPavexMMIStartup::hide() {
    setVisible(false);
}

void CPavexMMIStartup::setVisible(bool visible) {
    if (visible) {
        QWidget::setVisible(true);
        return;
    }
    // Stops the timer first, so the count saved below is final; tearDown() leaves m_iTicks as it
    // is. A second hide finds only null pointers and saves the same number again. A window hidden
    // before its first tick saves 0, which the next start reads as the default 100.
    tearDown();
    QWidget::setVisible(false);
    CBtSettings().setValue(m_sStartupTimeKey, m_iTicks);
}

void CPavexMMIStartup::tearDown() {
    delete m_pLog;
    m_pLog = nullptr;
    delete m_pAbortButton;
    m_pAbortButton = nullptr;
    delete m_pProgressFrame;  // with the bar inside it
    m_pProgressFrame = nullptr;
    // Only cleared: the bar is the frame's child and was deleted with it, so deleting it here
    // would free it twice.
    m_pProgressBar = nullptr;
    if (m_pTickTimer != nullptr) m_pTickTimer->stop();
    delete m_pTickTimer;
    m_pTickTimer = nullptr;
    delete m_pBackground;
    m_pBackground = nullptr;
}

void CPavexMMIStartup::ButtonPressed() {
    // Abandons the start-up on the spot: nothing is saved, nothing is cleaned up.
    std::_Exit(1);
}

void CPavexMMIStartup::Timeout() {
    if (m_pProgressBar == nullptr) return;
    ++m_iTicks;
    // QProgressBar ignores values beyond its range. With a saved length of 40 the bar stays at 40
    // from tick 41 on, while m_iTicks counts further and becomes the next length.
    m_pProgressBar->setValue(m_iTicks);
}

void CPavexMMIStartup::paintEvent(QPaintEvent* /*event*/) {
    if (m_pBackground == nullptr) return;
    QPainter painter(this);
    // Drawn unscaled from the top left corner; a picture that could not be loaded is a null pixmap
    // and paints nothing.
    painter.drawPixmap(painter.viewport().topLeft(), *m_pBackground);
}

}  // namespace BtPavexMMIStartup
