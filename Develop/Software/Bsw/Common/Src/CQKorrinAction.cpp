#include "CQKorrinAction.h"

#include <QMenu>
#include <QTimer>

bool CQKorrinAction::s_bMenuOpen = false;
bool CQKorrinAction::s_bObjectConnected = false;

CQKorrinAction::CQKorrinAction() : QAction(nullptr) {
    setObjectName(QStringLiteral("MMIAction"));
    connect(this, &QAction::triggered, this, &CQKorrinAction::ActionActivated);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CQKorrinAction::TimeOut);
}

CQKorrinAction::~CQKorrinAction() {
    disconnect(this, nullptr, this, nullptr);
    m_pTimer->disconnect(this);
    delete m_pTimer;
    m_pTimer = nullptr;
    if (s_bObjectConnected) {
        if (m_pObject != nullptr) m_pObject->disconnect(this);
        s_bObjectConnected = false;
    }
}

void CQKorrinAction::ActionActivated() {}

void CQKorrinAction::MenuActivated(int /*item*/) {}

void CQKorrinAction::MenuWantShow() {}

void CQKorrinAction::MenuWantClose() {
    s_bMenuOpen = false;
    if (m_pMenu != nullptr) disconnect(m_pMenu, &QMenu::aboutToHide, this, &CQKorrinAction::MenuWantClose);
    m_bMenuShown = false;
}

void CQKorrinAction::TimeOut() {
    // Modes 1 and 3 hand the focus to a menu and activate its stored item; nothing here sets a menu.
    m_iMode = -1;
}
