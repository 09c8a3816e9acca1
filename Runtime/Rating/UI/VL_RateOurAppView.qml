import QtQuick
import Vorlane

Popup {
    id: root
    titleKey: "VL_RateApp_Title"
    screenType: "RATE_APP_KTR"

    component Star: IconButton { icon: "Icons/star"; iconSize: 44; implicitWidth: 52; implicitHeight: 52 }

    VL_RateOurApp {
        popup: root.window
        stars: [one, two, three, four, five]
        btnSubmit: submit
        defaultColorSettings: "primary"
        fadedColorSettings: "ktrGrey;variant_40;Lighter"
    }

    DialogText { key: "VL_RateApp_Message" }

    HorizontalGroup {
        spacing: Theme.gapTiny
        alignment: Qt.AlignHCenter

        Star { id: one; accessibleName: "1/5" }
        Star { id: two; accessibleName: "2/5" }
        Star { id: three; accessibleName: "3/5" }
        Star { id: four; accessibleName: "4/5" }
        Star { id: five; accessibleName: "5/5" }
    }

    buttons: PrimaryButton { id: submit; key: "VL_RateApp_Submit" }
}
