/*
 * Ties `UpdateView` to the scaler's event from enabling until disabling; without a scaler both
 * steps do nothing.
 */
#include "Runtime/Misc/UI/ScaleFactorListener.h"

namespace Vorlane {

void ScaleFactorListener::OnEnabled()
{
    if (fixScaleFactor)
        fixScaleFactor->OnScaleFactorChanged.Subscribe(this, &ScaleFactorListener::UpdateView);
}

void ScaleFactorListener::OnDisabled()
{
    if (fixScaleFactor)
        fixScaleFactor->OnScaleFactorChanged.Unsubscribe(this);
}

} // namespace Vorlane

#include "moc_ScaleFactorListener.cpp"
