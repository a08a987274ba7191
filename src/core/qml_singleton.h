#pragma once

#include <QJSEngine>
#include <QPointer>

class QQmlEngine;

namespace klarvis {

// The one backend instance that QML reaches as a singleton. The application context owns it,
// so the engine is told never to delete it.
template <typename T>
class QmlSingleton
{
public:
    static void setInstanceForQml(T* instance)
    {
        s_instance = instance;
    }

    static T* create(QQmlEngine*, QJSEngine*)
    {
        if (s_instance)
            QJSEngine::setObjectOwnership(s_instance.data(), QJSEngine::CppOwnership);
        return s_instance.data();
    }

private:
    static inline QPointer<T> s_instance;
};

} // namespace klarvis
