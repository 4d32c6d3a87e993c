/*
 * Registers the page's single colour with the base class, which shows and updates it.
 */
#include "CScreenSettingStatusPage.h"

CScreenSettingStatusPage::CScreenSettingStatusPage() : CScreenSettingPage(IDD, 0) { AddWell(2002, m_crColor2002); }
