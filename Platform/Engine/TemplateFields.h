#pragma once

#include "Platform/Engine/Ref.h"

#include <QList>
#include <QQmlListProperty>

// The fields through which a template hands references and values to a behaviour or widget (a `Q_OBJECT` class).

/// A weak reference: `btnRoll: rollButton`. It also gives its name to an object that has none.
#define TEMPLATE_REF(Type, name)                                                                                       \
    Q_PROPERTY(Type* name MEMBER name)                                                                                 \
    ::Platform::Ref<Type> name;

/// The same, for a member whose name a template cannot take as it stands, such as one that begins with a capital:
/// `TEMPLATE_REF_AS(Button, GameBoard_RollBtn, gameBoard_RollBtn)`.
#define TEMPLATE_REF_AS(Type, name, templateName)                                                                      \
    Q_PROPERTY(Type* templateName MEMBER name)                                                                         \
    ::Platform::Ref<Type> name;

/// A list of objects of the same template: `dice: [first, second]`.
#define TEMPLATE_REFS(Type, name)                                                                                      \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##Property)                                                        \
    QQmlListProperty<Type> name##Property()                                                                            \
    {                                                                                                                  \
        return {this, &name};                                                                                          \
    }                                                                                                                  \
    QList<Type*> name;

/// A plain value, with its default: `duration: 0.3`.
#define TEMPLATE_VALUE(Type, name, ...)                                                                                \
    Q_PROPERTY(Type name MEMBER name)                                                                                  \
    Type name{__VA_ARGS__};

/// A member of a `NAMED_ENUM`, with its default, set by its name: `showTransitionAnimation: "Pop"`.
/// The class's header includes EnumNames.h.
#define TEMPLATE_ENUM(Type, name, initial)                                                                             \
    Q_PROPERTY(QString name READ name##Name WRITE name##FromName)                                                      \
    QString name##Name() const                                                                                         \
    {                                                                                                                  \
        return ::Platform::ToString(name);                                                                             \
    }                                                                                                                  \
    void name##FromName(const QString& memberName)                                                                     \
    {                                                                                                                  \
        if (const auto member = ::Platform::ParseEnum<Type>(memberName))                                               \
            name = *member;                                                                                            \
        else                                                                                                           \
            qWarning("%s is not a member of " #Type, qUtf8Printable(memberName));                                      \
    }                                                                                                                  \
    Type name = Type::initial;
