#pragma once
// The action a front-panel component is: a QAction named "MMIAction" with the slots of the product
// line's menu handling. A component that keeps no menu overrides nothing and the slots stay idle; the
// timer's slot only ends a pending mode.

#include <QAction>
#include <QString>

class QMenu;
class QTimer;
class QWidget;

class CQKorrinAction : public QAction {
    Q_OBJECT

public:
    CQKorrinAction();
    ~CQKorrinAction() override;

public slots:
    virtual void ActionActivated();
    virtual void MenuActivated(int item);
    virtual void MenuWantClose();
    virtual void MenuWantShow();
    void TimeOut();

protected:
    QMenu* m_pMenu = nullptr;
    QWidget* m_pWidget = nullptr;
    QObject* m_pObject = nullptr;
    QString m_sText;
    bool m_bMenuShown = false;
    QTimer* m_pTimer = nullptr;
    int m_iMode = -1;
    int m_iMenuItem = -1;

    // Shared by every action of the process: a menu of one of them is open; one of them is connected to
    // its object.
    static bool s_bMenuOpen;
    static bool s_bObjectConnected;
};
