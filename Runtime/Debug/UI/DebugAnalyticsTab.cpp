/*
 * Shows the player's segments and personas and keeps a running list of analytics traffic. The
 * segments are read again at each activation and can also be pushed in by a caller. Events and
 * properties take separate handlers but meet in AddLine, which differs for them only in colour.
 */
#include "Runtime/Debug/UI/DebugAnalyticsTab.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/VL_ConfirmationPopup.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

#include <stdexcept>

namespace Vorlane {
namespace {

constexpr auto eventColor = "#F8BC04";
constexpr auto propertyColor = "#8F24CE";

// Reads the personas at the click and lists them one to a line.
void OnPersonnasClicked()
{
    QStringList names;
    for (const VL_Analytics_Persona persona : UserData::userStats().personas)
        names.append(ToString(persona));
    UI::ModalManager::RequestConfirmationPrompt(QString("Personnas"), names.join('\n'), ConfirmationOption::OK,
                                                "DEBUG_PERSONAS")
        .Show();
}

} // namespace

TEMPLATE_TYPE(DebugAnalyticsTab);

void DebugAnalyticsTab::OnCreated()
{
    btnShowPersonnas->Clicked.Subscribe(this, &OnPersonnasClicked);
}

// Goes through the same handler as a pushed change, so both write the label in one format and
// throw alike when it is absent.
void DebugAnalyticsTab::OnActivate()
{
    HandlePlayerSegmentChanged(UserData::userStats().playerLifecycle(), UserData::userStats().playerEngagement());
}

void DebugAnalyticsTab::HandlePlayerSegmentChanged(KTR_Lifecycle lifecycle, KTR_Engagement engagement)
{
    if (!txtSegment)
        throw std::logic_error("The analytics tab has no label for the segments");
    txtSegment->SetText(Format("{0} | {1}", lifecycle, engagement));
}

void DebugAnalyticsTab::HandleEventSent(AnalyticsService service, const QString& eventName,
                                        const AnalyticsParameters& parameters)
{
    AddLine(service, eventName, ParametersToString(parameters), eventColor);
}

void DebugAnalyticsTab::HandlePropertySent(AnalyticsService service, VL_Analytics_Property property,
                                           const QString& value)
{
    AddLine(service, ToString(property), value, propertyColor);
}

// The label's own text is the only store of the list: each call reads it back and appends one
// line. Property "Level" with value "3" adds "[Level]: to", the service, and "Parameters: [3]".
// The time stands before the colour tag and so keeps the label's own colour.
void DebugAnalyticsTab::AddLine(AnalyticsService service, const QString& name, const QString& parameters,
                                const QString& color)
{
    const QString message = Format("[{0}]: to {1}. Parameters: [{2}]", name, service, parameters);
    txtEvents->SetText(txtEvents->Text() +
                       Format("\n[{0:000.00}]: <color={1}>{2}: </color>", Clock::RealTime(), color, message));
}

} // namespace Vorlane

#include "moc_DebugAnalyticsTab.cpp"
