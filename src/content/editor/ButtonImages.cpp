/*
 * Registers a sprite for each entry of a constant table, under "QdEditor/" and the entry's name.
 * An entry names a symbol and a look, and draw() turns the two into a sprite. Resources is handed
 * a function for each name and not a finished picture, so the table must live as long as those
 * functions do.
 */
#include "content/editor/ButtonImages.h"

#include "content/kit/Icons.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Theme.h"

namespace taltrove::content {
namespace {

// Plates and discs are the two basic shapes, each plain or lit. The last three looks start out as
// a plain disc, which draw() then recolours or replaces.
enum Look { Plate, LitPlate, Disc, LitDisc, RedDisc, Sight, Frame };

struct ButtonImage {
    // The key under which other code loads the picture, so a change here must be made there too.
    // The overlay's left stick, for one, loads "QdEditor/Button_MobileJostic".
    const char* name;
    // May be empty, which leaves a bare plate, as for Button_Blank.
    const char* symbol;
    Look look;
};

// Names that end in Sel or _pres are the lit partners of the names without it. Most keep the
// symbol, but a few change it with the state: AutoTime shows play_arrow and AutoTimeSel shows
// pause. A new entry needs nothing else to be registered.
constexpr ButtonImage images[] = {
    // The menu strip
    {"Button_MainMenuColaps", "menu", Plate},
    {"Button_MainMenuExpand", "chevron_right", Plate},
    {"Button_SMainEditor", "construction", LitPlate},
    {"Button_SMainCalendar", "schedule", Plate},
    {"Button_SMainCalendarSel", "schedule", LitPlate},
    {"Button_SMainWeather", "cloud", Plate},
    {"Button_SMainWeatherSel", "cloud", LitPlate},
    {"Button_Options", "tune", Plate},
    {"Button_SMainView", "map", Plate},
    {"Button_SMainViewSel", "map", LitPlate},
    {"Button_Fier6", "my_location", Plate},
    {"Btn_AudioMute_true", "volume_up", Plate},
    {"Btn_AudioMute_false", "volume_off", Plate},
    {"Button_SMainSave", "save", Plate},
    {"Button_Exit", "logout", Plate},
    {"Icon_Sight", "add", Sight},

    // The clock and the weather
    {"Button_QdiT_AutoTime", "play_arrow", Plate},
    {"Button_QdiT_AutoTimeSel", "pause", LitPlate},
    {"Button_QdiW_Sun", "wb_sunny", Plate},
    {"Button_QdiW_SunSel", "wb_sunny", LitPlate},
    {"Button_QdiW_Moon", "bedtime", Plate},
    {"Button_QdiW_MoonSel", "bedtime", LitPlate},
    {"Button_QdiW_Wind", "air", Plate},
    {"Button_QdiW_WindSel", "air", LitPlate},
    {"Button_QdiW_Rain", "water_drop", Plate},
    {"Button_QdiW_RainSel", "water_drop", LitPlate},
    {"Button_QdiW_Cloud", "cloud", Plate},
    {"Button_QdiW_CloudSel", "cloud", LitPlate},
    {"Button_QdiW_Fog", "blur_on", Plate},
    {"Button_QdiW_FogSel", "blur_on", LitPlate},

    // The slots
    {"Button_OpenSlots", "backpack", Plate},
    {"Button_Blank", "", Plate},
    {"Button_SetObj", "file_download", Plate},
    {"Img_Select", "", Frame},

    // The held object
    {"Button_RotateLeft", "rotate_left", Plate},
    {"Button_RotateRight", "rotate_right", Plate},
    {"Button_SetSmal", "close_fullscreen", Plate},
    {"Button_SetLarge", "open_in_full", Plate},
    {"Button_Prev", "chevron_left", Plate},
    {"Button_Next", "chevron_right", Plate},

    // The overlays
    {"Button_MobileJostic", "open_with", Disc},
    {"Button_MobileJostic_Climb", "height", LitDisc},
    {"Button_Zoom", "center_focus_weak", Disc},
    {"Button_ZoomSel", "center_focus_weak", LitDisc},
    {"Button_Fly", "flight", Disc},
    {"Button_FlySel", "flight", LitDisc},
    {"Button_SetForGrid", "grid_off", Disc},
    {"Button_SetForGridSel", "grid_on", LitDisc},
    {"Button_GraviTake", "do_not_touch", Disc},
    {"Button_GraviTakeSel", "pan_tool", LitDisc},
    {"Button_GraviTakeDel", "delete", RedDisc},
    {"Button_ChgTypeFirst", "visibility", Disc},
    {"Button_ChgTypeTried", "accessibility", Disc},
    {"Button_ChgTypeCinima", "videocam", Disc},

    // Rows of files
    {"Button_ContinueGame", "play_arrow", Plate},
    {"Button_ContinueGame_pres", "play_arrow", LitPlate},
    {"Button_FeedBack", "share", Plate},
    {"Button_FeedBack_pres", "share", LitPlate},
    {"Button_Cancel", "delete", Plate},
    {"Button_Cancel_pres", "delete", LitPlate},
};

// Draws the basic shape first and then applies the special looks, so their order matters: the
// lines for RedDisc, Sight and Frame write into a sprite that must already exist.
SpritePtr draw(const ButtonImage& image) {
    const bool isPlate = image.look == Plate || image.look == LitPlate;
    const bool isLit = image.look == LitPlate || image.look == LitDisc;
    // RedDisc, Sight and Frame count as neither plate nor lit, so they come out of this line as
    // plain discs.
    SpritePtr sprite = isPlate ? kit::plateIcon(image.symbol, isLit) : kit::discIcon(image.symbol, isLit);
    // Changes the colour alone; Button_GraviTakeDel keeps its disc and its "delete" symbol.
    if (image.look == RedDisc) sprite->plate = theme::danger;
    // Assigns a whole new sprite, which drops the disc and leaves the symbol with its shadow, so
    // the sight does not cover what lies behind it.
    if (image.look == Sight) *sprite = {.symbol = image.symbol, .symbolScale = 0.42f, .hasShadow = true};
    // Also a whole new sprite, with no symbol: a faint fill of 0.16 inside a full rim, so that the
    // slot under the selection frame stays visible.
    if (image.look == Frame) *sprite = {.plate = theme::faded(theme::accent, 0.16f), .rim = theme::accent};
    return sprite;
}

}  // namespace

void defineButtonImages() {
    // The loop variable has to be a reference. The function keeps a reference to the image, which
    // so points into the constant table; a copy would be gone after each round.
    for (const ButtonImage& image : images)
        Resources::define<Sprite>(std::string{"QdEditor/"} + image.name, [&image] { return draw(image); });
}

}  // namespace taltrove::content
