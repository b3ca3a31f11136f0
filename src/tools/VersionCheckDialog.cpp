/*
 * Dialog for the update-check settings, kept in the "VersionCheck" section of the property store.
 * The constructor builds four radio buttons whose group ids 0 to 3 follow the order of
 * UpdateCheck::Interval, then restores the checked button, the proxy text and the last-check time;
 * save writes all three back, and both run and setLastCheck call it, so a choice is stored however
 * the dialog closes.
 */
#include "tools/VersionCheckDialog.h"

#include "common/Text.h"
#include "options/PropertyCodec.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString section = u"VersionCheck"_s;
// Stored names of the four buttons, in the order of the captions and of the Interval values; the
// constructor indexes this list by the captions' positions, so both lists must be the same length.
const QStringList buttons = {u"RB_daily"_s, u"RB_weekly"_s, u"RB_monthly"_s, u"RB_never"_s};

} // namespace

VersionCheckDialog::VersionCheckDialog(PropertyStore& store, QWidget* parent)
    : QDialog(parent), m_store(store), m_interval(new QButtonGroup(this)), m_proxy(new QLineEdit)
{
    setObjectName(u"TVersionCheckDialog"_s);
    setWindowTitle(Text::tr("检查更新"));
    auto* box = new QGroupBox(Text::tr("执行自动检查新版本"));
    box->setObjectName(u"GB_interval"_s);
    auto* boxLayout = new QVBoxLayout(box);
    // Each button's group id is its position here; interval() casts the checked id straight to
    // UpdateCheck::Interval.
    const QStringList captions = {Text::tr("每天"), Text::tr("每周"), Text::tr("每月(&M)"), Text::tr("从不(&N)")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i]);
        button->setObjectName(buttons[i]);
        m_interval->addButton(button, i);
        boxLayout->addWidget(button);
    }
    m_proxy->setObjectName(u"Proxy"_s);
    auto* proxyLabel = new QLabel(Text::tr("代理服务器 (主机地址:端口)"));
    proxyLabel->setBuddy(m_proxy);
    auto* now = new QPushButton(Text::tr("立即检查(&C)"));
    now->setObjectName(u"B_checknow"_s);
    now->setDefault(true);
    auto* close = new QPushButton(Text::tr("关闭(&C)"));
    close->setObjectName(u"B_closel"_s);
    close->setAutoDefault(false);
    // "立即检查" accepts and "关闭" rejects; run tells them apart by the exec result.
    connect(now, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(now);
    row->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(proxyLabel);
    layout->addWidget(m_proxy);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Restored when made; every choice is stored however the dialog closes.
    bool any = false;
    for (int i = 0; i < buttons.size(); ++i) {
        bool on = false;
        // The group is exclusive, so when the store holds more than one button as checked, the
        // last one read stays checked.
        PropertyCodec::readBool(m_store, section, buttons[i] + u".Checked"_s, on);
        if (on) {
            m_interval->button(i)->setChecked(true);
            any = true;
        }
    }
    // With no stored choice the daily button is checked, so checkedId is never -1 after
    // construction.
    if (!any)
        m_interval->button(UpdateCheck::Daily)->setChecked(true);
    QString proxyText;
    PropertyCodec::readText(m_store, section, u"Proxy.Text"_s, proxyText);
    m_proxy->setText(proxyText);
    PropertyCodec::readText(m_store, section, u"VersionCheck.Text"_s, m_lastCheck);
}

UpdateCheck::Interval VersionCheckDialog::interval() const
{
    return UpdateCheck::Interval(m_interval->checkedId());
}

QString VersionCheckDialog::proxy() const
{
    // Trimmed text; empty reaches parseProxy as an empty host, which means no proxy.
    return m_proxy->text().trimmed();
}

void VersionCheckDialog::setLastCheck(const QString& when)
{
    m_lastCheck = when;
    // Written at once rather than at close, so the time of an automatic check is kept even when
    // the dialog is never shown.
    save();
}

bool VersionCheckDialog::run()
{
    const bool now = exec() == QDialog::Accepted;
    save();
    return now;
}

void VersionCheckDialog::save()
{
    for (int i = 0; i < buttons.size(); ++i)
        PropertyCodec::writeBool(m_store, section, buttons[i] + u".Checked"_s, m_interval->checkedId() == i);
    PropertyCodec::writeText(m_store, section, u"Proxy.Text"_s, proxy());
    PropertyCodec::writeText(m_store, section, u"VersionCheck.Text"_s, m_lastCheck);
}
