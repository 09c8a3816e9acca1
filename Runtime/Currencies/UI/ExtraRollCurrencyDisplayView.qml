import QtQuick
import Vorlane

CurrencyCounter {
    id: root

    objectName: "add-EXTRA_ROLL"
    icon: "Currencies/extra-roll"
    amount.objectName: "count-EXTRA_ROLL"

    ExtraRollCurrencyDisplay {
        vcType: "EXTRA_ROLL"
        txtVC: root.amount
        addVCButton: root
    }
}
