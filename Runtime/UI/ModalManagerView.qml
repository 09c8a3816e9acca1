import QtQuick
import Vorlane

ScaledCanvas {
    sortingOrder: Theme.layerDialogs

    ModalManager { modalParent: modals; popupParent: popups }
    Node { id: modals; anchors.fill: parent }
    Node { id: popups; anchors.fill: parent }
}
