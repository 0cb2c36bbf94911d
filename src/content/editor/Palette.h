#pragma once

#include "editor/Qd_CategoryType.h"

namespace taltrove {
class Canvas;
class QDAddItemDlgUI;
class QdEditorGUI;
class QdEditorItemsListAdapter;
class Widget;
}  // namespace taltrove

namespace taltrove::content {

/// The editor's palette: categories, items, and the buttons that lead to the editor's modes and dialogs.
Canvas& makePalette(QdEditorGUI& editor);

/// A grid of the items of one category that fills `parent`, for the screens on which avatars and weapons are chosen.
QdEditorItemsListAdapter& addItemList(Widget& parent, Qd_CategoryType category);

/// The dialog for buying uses. It is awake at once; its canvas, `CNV_ADDItem`, is hidden until its host shows it.
QDAddItemDlgUI& addUsesDialog();

}  // namespace taltrove::content
