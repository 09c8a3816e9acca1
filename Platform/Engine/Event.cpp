/*
 * Hands out one `QObject` per run to own app-long subscriptions.
 */
#include "Platform/Engine/Event.h"

#include "Platform/Engine/PerRun.h"

namespace Platform {

QObject* AppOwner()
{
    struct Owner : QObject {};
    return &PerRun<Owner>();
}

} // namespace Platform
