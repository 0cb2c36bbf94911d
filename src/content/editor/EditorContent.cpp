/*
 * Sets up the editor in two steps. defineEditor registers the images, the library and the scenes,
 * and addEditorInterface then equips one location's controller with the placement editor. A
 * location outside the editor game gets only the footprint and the touch overlay, and the dialogs,
 * the maze generator and the placing sound are left out.
 */
#include "content/editor/EditorContent.h"

#include "content/editor/BuilderOverlay.h"
#include "content/editor/ButtonImages.h"
#include "content/editor/EditorForms.h"
#include "content/editor/Library.h"
#include "content/editor/Palette.h"
#include "content/kit/Sound.h"
#include "core/QdGlbOptions.h"
#include "editor/QDAddItemDlgUI.h"
#include "editor/QdEditorGUI.h"
#include "editor/QdLabirintGen.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/Widget.h"
#include "play/QdMenuManager.h"

namespace taltrove::content {
namespace {

SceneObject& makeFootprint() {
    SceneObject& footprint = SceneObject::create("Footprint");
    // Starts inactive, so no outline shows before the editor has something to mark.
    footprint.setActive(false);
    LineRenderer& line = footprint.add<LineRenderer>();
    line.startWidth = line.endWidth = 0.018f;
    line.materials = {Material::unlit(theme::accent, {}, Blend::Alpha)};
    line.materials[0]->ignoresDepth = true;  // it lies in the very face that it marks
    return footprint;
}

AudioSource& makePlaceSound(SceneObject& host) {
    using kit::Sound;
    AudioSource& source = host.addChild("PlaceSound").add<AudioSource>();
    source.isPositional = false;
    source.volume = 0.7f;
    source.clip = kit::soundClip("Place", 0.2f, [] {
        const Sound knock = Sound::struck({{210, 0.12f}, {470, 0.07f, 0.6f}, {1130, 0.04f, 0.3f}});
        // A short burst of noise, its filter gliding from 3000 down to 400, gives the struck tone
        // a hard onset.
        return knock.mix(Sound::noise(0.08f).lowPass({3000, 400}).decay(0.06f), 0.7f);
    });
    return source;
}

void addMazeGenerator(SceneObject& host) {
    QdLabirintGen& generator = host.add<QdLabirintGen>();
    // These are resource names and not objects, so each must match the name of a registered
    // template.
    generator.Block1Pref = "QdiMaterial/MazeWall100";
    generator.Block075Pref = "QdiMaterial/MazeWall075";
    generator.Block05Pref = "QdiMaterial/MazeWall050";
    generator.Block025Pref = "QdiMaterial/MazeWall025";
}

// Hands back the same canvas, so a panel can be made, hidden and assigned in one expression.
Canvas& hidden(Canvas& panel) {
    panel.show(false);
    return panel;
}

}  // namespace

void defineEditor() {
    defineButtonImages();
    defineLibrary();
    defineEditorScenes();
}

void addEditorInterface(QdMenuManager& controller) {
    // Reuses an editor that the controller already has, so there are never two on one object.
    QdEditorGUI& editor = controller.object().getOrAdd<QdEditorGUI>();
    // Disabled before its parts are filled in; entering the editor has to enable it.
    editor.setEnabled(false);
    editor.SelPoligLineObj = makeFootprint();
    controller.MobileControlCanvEdit = hidden(makeBuilderOverlay());
    // What follows is for building only, so in other games these members keep the values they had.
    if (!QdGlbOptions::isEditorGame()) return;

    addMazeGenerator(controller.object());
    editor.placeSound = makePlaceSound(controller.object());
    editor.EditorItemsDlg = hidden(makePalette(editor));
    // The dialog sits on an object of its own, so its canvas is fetched from there.
    editor.EditorAddItemsDlg = addUsesDialog().CNV_ADDItem->get<Canvas>();
    editor.EditorRulesDlg = hidden(makeRuleForm(/*isInEditor=*/true));
    editor.teamDialog = hidden(makeTeamDialog());
}

}  // namespace taltrove::content
