#pragma once

namespace taltrove {
class Canvas;
}

namespace taltrove::content {

/// Registers "QdRuleEditor", "QdMenuEditorLabir", "QdMenuEditor" and "QdMenuEditorTempl".
void defineEditorScenes();

Canvas& makeRuleForm(bool isInEditor);
Canvas& makeTeamDialog();
Canvas& makeMazeForm();

}  // namespace taltrove::content
