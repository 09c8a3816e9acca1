/*
 * Shows an alert as a SystemSheet, whose task, passed straight on, yields the index of the pressed
 * button.
 */
#include "Platform/Services/Native/NativeAlert.h"
#include "Platform/Services/Native/SystemSheet.h"

namespace Platform {
namespace {

class LocalNativeAlert : public NativeAlert {
public:
    Task<int> Show(QString title, QString message, QStringList buttons) override
    {
        return SystemSheet::Ask(title, message, buttons);
    }
};

} // namespace

std::unique_ptr<NativeAlert> NativeAlert::CreateLocal()
{
    return std::make_unique<LocalNativeAlert>();
}

} // namespace Platform
