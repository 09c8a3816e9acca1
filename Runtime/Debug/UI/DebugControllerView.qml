import QtQuick
import QtQuick.Layouts
import Vorlane

// The debug window. Only developers read it, so its texts are not translated.
ScaledCanvas {
    sortingOrder: Theme.layerDebugWindow

    DebugController {
        windowParent: root
        overlayTabbedSheet: sheet
        txtInfo: info
        debugTab: log.tab
        analyticsTab: analytics.tab
        notificationsTab: notifications.tab
    }

    Node {
        id: root
        objectName: "DebugWindow"
        anchors.fill: parent
        active: false

        OverlayTabbedSheetTemplate {
            id: sheet
            visibleRoot: frame
            txtTitle: title
            btnClose: close
            customScreenType: "DEBUG"
            hideTransitionAnimation: "None"
            tabs: [log.tab, analytics.tab, general.tab, ads.tab, notifications.tab]
            tabButtonsParent: tabGroup
            tabTemplate: Component { TabButtonView {} }
        }

        Blocker {
            id: frame
            anchors.fill: parent
            active: false
            color: Theme.surface

            SafeArea {
                VerticalGroup {
                    anchors.fill: parent
                    padding: Theme.gapMedium
                    // A banner may lie over the window.
                    bottomPadding: Theme.bannerHeight + Theme.gap
                    spacing: Theme.gap
                    stretch: true

                    HorizontalGroup {
                        alignment: Qt.AlignVCenter

                        LocalizedText {
                            id: title
                            Layout.fillWidth: true
                            text: "Debug"
                            fontFamily: Theme.titleFont
                            fontSize: Theme.sizeTitle
                            fontWeight: Font.Bold
                        }
                        CloseButton { id: close; objectName: "btnCloseDebug" }
                    }
                    DebugText { id: info; color: Theme.textMuted }
                    HorizontalGroup { spacing: Theme.gapTiny; ToggleGroup { id: tabGroup } }
                    Node {
                        Layout.fillHeight: true

                        DebugLogTabView { id: log }
                        DebugAnalyticsTabView { id: analytics }
                        DebugGeneralInfoTabView { id: general }
                        DebugAdsTabView { id: ads }
                        DebugNotificationsTabView { id: notifications }
                    }
                }
            }
        }
    }
}
