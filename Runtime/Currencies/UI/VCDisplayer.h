#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/ScreenCanvas.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Currencies/VirtualCurrencyType.h"

#include <QEasingCurve>

#include <map>

namespace Vorlane::Currencies::UI {

class VCDisplayBase;

/// The strip that holds a counter for each currency and slides one of them into view.
///
/// Pop-ups borrow it: they raise it over themselves, switch it to the currency at hand, count it up and give it back.
/// Of switches that overlap, the last one wins. A currency that has no counter throws `std::out_of_range`.
class VCDisplayer : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_VALUE(bool, alignWithTopBar, true)
    TEMPLATE_VALUE(double, animDuration, 0.2)
    TEMPLATE_VALUE(QEasingCurve, animHideTweenType, QEasingCurve::InQuad)
    TEMPLATE_VALUE(QEasingCurve, animShowTweenType, QEasingCurve::OutBack)
    /// The counters' parent: a child of the strip's node, and as large as it.
    TEMPLATE_REF(Node, vcDisplaysRoot)
    TEMPLATE_REF(Node, vcDisplayIconLocation)

    /// The top bar's strip; null while there is none.
    static VCDisplayer* MainVCDisplayer();
    static void SetMainVCDisplayer(VCDisplayer* displayer);

    Task<> ShowVC(VirtualCurrencyType type, bool animate);
    Task<> ShowDefaultVC(bool animate);
    Task<> ShowNone(bool animate);
    std::optional<VirtualCurrencyType> currentVCDisplayed() const { return displayed; }

    /// These change only what is shown, until the balance next changes.
    void UpdateVCDiff(VirtualCurrencyType type, int diff);
    void UpdateVCAmount(VirtualCurrencyType type, int amount);
    /// Where flying currency lands.
    Node* VCDisplayIconLocation() const { return vcDisplayIconLocation; }

    /// Shows the strip above `target`, where it takes no taps.
    void RegisterCanvasSorting(const ScreenCanvas* target);
    void UnregisterCanvasSorting();
    /// Ends a loan: lowers the strip and slides the default currency back in.
    void GiveBack();

    void AlignWithTopBar();

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

private:
    Task<> AnimShow(VirtualCurrencyType type, bool animate);
    Task<> AnimHide(VirtualCurrencyType type, bool animate);
    Task<> Slide(Node* counter, double x, QEasingCurve ease, bool animate);

    std::map<VirtualCurrencyType, VCDisplayBase*> vcDisplays;
    std::optional<VirtualCurrencyType> displayed;
    /// What `displayed` will be when the slides have ended.
    std::optional<VirtualCurrencyType> wanted;
    /// Holds the counters while the strip is raised, since only whole canvases are sorted.
    Ref<ScreenCanvas> raisedCanvas;
};

} // namespace Vorlane::Currencies::UI
