import QtQuick
import Vorlane

DebugPage {
    readonly property alias tab: tab

    DebugAdsTab { id: tab; titleKey: "VL_Debug_Tab_Ads"; buttonShowMediationDebbuger: open }

    DebugText { text: "The mediation's own screen shows its set-up and the state of each ad unit."; color: Theme.textMuted }
    DebugButton { id: open; text: "Open the mediation debugger" }
}
