#pragma once

#include "tools/UpdateCheck.h"

#include <QDialog>

class PropertyStore;
class QButtonGroup;
class QLineEdit;

// "检查更新": how often the program looks for a new version by itself, the proxy, and the
// button that looks now. Its choices are stored in "VersionCheck" and count however it closes.
class VersionCheckDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VersionCheckDialog(PropertyStore& store, QWidget* parent = nullptr);

    UpdateCheck::Interval interval() const;
    QString proxy() const;
    // When the automatic check ran last, as stored (an ISO date-time).
    QString lastCheck() const { return m_lastCheck; }
    void setLastCheck(const QString& when);
    // True when closed with "立即检查".
    bool run();

private:
    void save();

    PropertyStore& m_store;
    QButtonGroup* m_interval;
    QLineEdit* m_proxy;
    QString m_lastCheck;
};
