import QtQuick
import Vorlane

DebugPage {
    readonly property alias tab: tab

    DebugLogTab {
        id: tab
        titleKey: "VL_Debug_Tab_Log"
        txtLog: log.label
        logView: log.view
        filterInput: filter
        btnClearLog: clear
        btnExportLog: exportLog
        btnShareLog: share
        btnCrashTest: crash
        btnExceptionTest: exception
        btnANRTest: hang
    }

    ThemedInput { id: filter; placeholder: "Filter" }
    DebugTextArea { id: log; color: Theme.text }
    HorizontalGroup {
        spacing: Theme.gap
        equalSizes: true

        DebugButton { id: clear; text: "Clear" }
        DebugButton { id: exportLog; text: "Export" }
        DebugButton { id: share; text: "Share" }
    }
    HorizontalGroup {
        spacing: Theme.gap
        equalSizes: true

        DebugButton { id: crash; text: "Crash"; color: Theme.tertiarySoft; textColor: Theme.danger }
        DebugButton { id: exception; text: "Throw"; color: Theme.tertiarySoft; textColor: Theme.danger }
        DebugButton { id: hang; text: "Hang"; color: Theme.tertiarySoft; textColor: Theme.danger }
    }
}
