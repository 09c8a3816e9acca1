import QtQuick
import Vorlane

Node {
    YTZ_AnimEffectsCanvas { background: veil; btnSkipFlight: skip }

    Panel { id: veil; anchors.fill: parent; color: Theme.tableWell }
    Button { id: skip; anchors.fill: parent; accessibleName: skipText.text }
    LocalizedText { id: skipText; active: false; forScreenReader: true; key: "GM_GamePlay_Skip" }
}
