import QtQuick
import Vorlane

VerticalGroup {
    stretch: true

    ConfirmationButton { id: answer; btn: button; localizedText: button.caption }
    PrimaryButton {
        id: button
        color: answer.filled ? Theme.primary : Theme.primarySoft
        edgeColor: answer.filled ? Theme.primaryEdge : Theme.none
        depth: answer.filled ? Theme.buttonEdge : 0
        textColor: answer.filled ? Theme.textOnFill : Theme.primaryEdge
    }
}
