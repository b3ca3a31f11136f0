/*
 * Times each event's delivery through the normal QApplication path and reports any taking over 50
 * ms on standard error, with its event type and receiver class.
 */
#include "TimedApp.h"

#include <QElapsedTimer>
#include <cstdio>

bool TimedApp::notify(QObject* o, QEvent* e)
{
    QElapsedTimer t;
    t.start();
    const int type = e->type();
    const char* className = o->metaObject()->className(); // the receiver may be gone after
    const bool r = QApplication::notify(o, e);
    if (t.elapsed() > 50)
        std::fprintf(stderr, "event of type %d to a %s: %lld ms\n", type, className,
                     static_cast<long long>(t.elapsed()));
    return r;
}
