import QtQuick
import Vorlane

CurrencyCounter {
    id: root

    objectName: "add-GEMS"
    icon: "Currencies/gem"
    amount.objectName: "count-GEMS"

    GemCurrencyDisplay {
        vcType: "GEMS"
        txtVC: root.amount
        addVCButton: root
    }
}
