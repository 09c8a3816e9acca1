// Must not compile: the layers without Qt Quick refuse its headers, however they are named.
#include <QtQuick/QQuickItem>

int QuickInTheCore()
{
    return 0;
}
