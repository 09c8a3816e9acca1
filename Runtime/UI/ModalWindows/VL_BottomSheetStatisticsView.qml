import QtQuick
import Vorlane

BottomSheet {
    sheetType: "MEDIUM_ADAPTIVE"
    screenType: "STATISTICS"

    VL_BottomSheetStatistics { statisticsParent: list.rows; statisticRowTemplate: Component { StatisticRowView {} } }
    SheetList { id: list; rows.spacing: 0; rows.leftPadding: Theme.gap; rows.rightPadding: Theme.gap }
}
