#pragma once

#include <QSplashScreen>

// The splash window shown while the windows are created.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT
public:
    SplashScreen();
};
