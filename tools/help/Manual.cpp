/*
 * Writes the text of a player's manual into a `Booklet`, in one language per call. The texts stand
 * here as `Translations`, with English, Spanish and Russian side by side, and `Writer` picks one
 * of the three and hands it on. Four functions add the pages in a fixed order: a cover page with
 * the first steps, then chapters on controls, playing and building. Positions and page breaks are
 * left to `Booklet`. Labels, sums and counts from the game are plain literals, so nothing here
 * notices when the game changes them.
 */
#include "help/Manual.h"

namespace taltrove {
namespace {

using texts::Translations;

// For words that read the same in the three languages, such as key names, so that they are written
// once and can't drift apart.
constexpr Translations everywhere(std::string_view words) {
    return {words, words, words};
}

/// A booklet that takes its texts in three languages and writes one of them.
struct Writer {
    Booklet& booklet;
    // A pointer to a member of `Translations`: `title.*language` reads the text it points at,
    // which spares a branch on the language. It must not be null.
    texts::Language language;
    Path folder;

    void chapter(const Translations& title) { booklet.chapter(title.*language); }
    void heading(const Translations& title) { booklet.heading(title.*language); }
    void say(const Translations& words) { booklet.paragraph(words.*language); }
    // The steps come in with their three languages, but the booklet wants one text for each.
    // `chosen` holds views, not copies, which is enough because the list lives until the call
    // returns.
    void steps(std::initializer_list<Translations> all) {
        std::vector<std::string_view> chosen;
        for (const Translations& step : all) chosen.push_back(step.*language);
        booklet.steps(chosen);
    }
    // Names come without folder and extension: "level" becomes "level.jpg" in `folder`. They
    // appear from left to right in this order, and their number sets the size: one fills the text
    // width of 499, two get 244.5 each.
    void show(std::initializer_list<std::string> names) {
        std::vector<Path> files;
        for (const std::string& name : names) files.push_back(folder / (name + ".jpg"));
        booklet.pictures(files);
    }
    // Starts a table: the `true` marks a header row, which restarts the row count behind the
    // shading. The title stands above the column of actions.
    void controls(const Translations& title) {
        constexpr Translations keys{"Keyboard and mouse", "Teclado y ratón", "Клавиатура и мышь"};
        booklet.tableRow(title.*language, keys.*language, Translations{"Gamepad", "Mando", "Геймпад"}.*language, true);
    }
    // Only `keys` is split at "|" into caps; a bar in `gamepad` would be printed as it is. If
    // `gamepad` is left out, its column stays blank.
    void control(const Translations& action, const Translations& keys, const Translations& gamepad = {}) {
        booklet.tableRow(action.*language, keys.*language, gamepad.*language);
    }
};

// Has to come first: `cover` paints on the current page, while the other three functions begin
// with a chapter and so with a new page.
void writeFirstSteps(Writer& page) {
    constexpr Translations motto{"Build a place. Then play it.", "Construye un lugar. Después, juega en él.",
                                 "Постройте место. А потом сыграйте в нём."};
    // `Writer` has no method for the cover, so the language is picked here.
    page.booklet.cover("Taltrove", motto.*page.language);
    page.show({"level"});
    page.heading({"Your first game", "Tu primera partida", "Первая игра"});
    // Each inner brace is one step in the order English, Spanish, Russian, which has to match the
    // members of `Translations`. The booklet counts from 1, so the texts carry no numbers and a
    // step can be inserted without renumbering.
    page.steps(
        {{"Choose “Game - levels”, then the level “Start”, then “New”.",
          "Elige «Juego - niveles», después el nivel «Empecemos» y luego «Nuevo».",
          "Выберите «Игра - уровни», затем уровень «Начнем» и нажмите «Новая»."},
         {"Walk with W, A, S and D, aim with the mouse, and fire with its left button.",
          "Camina con W, A, S y D, apunta con el ratón y dispara con el botón izquierdo.",
          "Ходите клавишами W, A, S и D, цельтесь мышью и стреляйте её левой кнопкой."},
         {"Hit the targets. A victory pays you and opens the next of the 37 levels.",
          "Acierta a los objetivos. Cada victoria te paga y abre el siguiente de los 37 niveles.",
          "Поразите мишени. Победа приносит награду и открывает следующий из 37 уровней."},
         {"Tab frees the pointer. The button in the top right corner opens the menu, where you save or leave.",
          "Tab libera el puntero. El botón de la esquina superior derecha abre el menú, donde puedes guardar o salir.",
          "Tab освобождает курсор. Кнопка в правом верхнем углу открывает меню, где можно сохраниться или выйти."}});
    page.show({"dawn", "night"});
}

void writeControls(Writer& page) {
    // `leftButton` and `rightTrigger` serve both tables, for firing and for placing, so a new
    // wording reaches both rows.
    constexpr Translations leftButton{"Left button", "Botón izquierdo", "Левая кнопка"};
    constexpr Translations mouse{"Mouse", "Ratón", "Мышь"};
    constexpr Translations rightTrigger{"Right trigger", "Gatillo derecho", "Правый курок"};
    page.chapter({"Controls", "Controles", "Управление"});
    page.controls({"Playing", "Jugar", "В игре"});
    // The bars make four caps, one for each letter, while the gamepad column shows its text plain.
    page.control({"Move", "Moverse", "Идти"}, everywhere("W|A|S|D"), {"Left stick", "Palanca izquierda", "Левый стик"});
    page.control({"Look", "Mirar", "Смотреть"}, mouse, {"Right stick", "Palanca derecha", "Правый стик"});
    page.control({"Fire", "Disparar", "Стрелять"}, leftButton, rightTrigger);
    page.control({"Sight", "Mira", "Прицел"}, {"Right button", "Botón derecho", "Правая кнопка"},
                 {"Left trigger", "Gatillo izquierdo", "Левый курок"});
    page.control({"Reload", "Recargar", "Перезарядить"}, everywhere("R"), everywhere("Y"));
    page.control({"Open, switch, pick up", "Abrir, encender, recoger", "Открыть, включить, взять"}, everywhere("E"),
                 everywhere("X"));
    page.control({"Jump", "Saltar", "Прыгнуть"}, {"Space", "Espacio", "Пробел"}, everywhere("A"));
    page.control({"Crouch (hold)", "Agacharse (mantener)", "Присесть (удерживать)"}, everywhere("Ctrl"),
                 everywhere("B"));
    // The caps follow the order of the action's words: Q climbs up, Z down.
    page.control({"Climb up, down", "Trepar, bajar", "Лезть вверх, вниз"}, everywhere("Q|Z"),
                 {"LB + left stick", "LB + palanca izquierda", "LB + левый стик"});
    // Blanks don't split, so this gives two caps, "1 … 9" and "Wheel". A translation has to keep
    // the bar.
    page.control({"Change weapon", "Cambiar de arma", "Сменить оружие"}, {"1 … 9|Wheel", "1 … 9|Rueda", "1 … 9|Колесо"},
                 {"Press right stick", "Pulsar palanca derecha", "Нажать правый стик"});
    page.control({"Drop weapon", "Soltar el arma", "Бросить оружие"}, everywhere("G"));
    page.control({"Holster and walk", "Enfundar y caminar", "Убрать оружие, идти шагом"}, everywhere("H"),
                 {"Press left stick", "Pulsar palanca izquierda", "Нажать левый стик"});
    page.control({"Change view", "Cambiar de vista", "Сменить вид"}, everywhere("F5"), everywhere("Select"));
    page.control({"Top view", "Vista superior", "Вид сверху"}, everywhere("PgDn"),
                 {"Pad down", "Cruceta abajo", "Крестовина вниз"});
    page.control({"Free the pointer", "Liberar el puntero", "Освободить курсор"}, everywhere("Tab"),
                 everywhere("Start"));
    // The second table follows without a gap. Starting at 96, a header and fifteen rows of 21 each
    // end at 432, so this header begins there and its nine rows end at 642.
    page.controls({"Building", "Construir", "В конструкторе"});
    page.control({"Open the palette", "Abrir la paleta", "Открыть каталог"}, everywhere("PgUp"),
                 {"Pad up", "Cruceta arriba", "Крестовина вверх"});
    page.control({"Place", "Colocar", "Поставить"}, leftButton, rightTrigger);
    page.control({"Leave in the air", "Dejar en el aire", "Оставить в воздухе"}, everywhere("B"),
                 {"Press right stick", "Pulsar palanca derecha", "Нажать правый стик"});
    page.control({"Turn", "Girar", "Повернуть"}, everywhere(",|."),
                 {"Pad left, right", "Cruceta izq., der.", "Крестовина вбок"});
    page.control({"Larger, smaller", "Agrandar, reducir", "Больше, меньше"}, everywhere("PgUp|PgDn"),
                 {"Pad up, down", "Cruceta arriba, abajo", "Крестовина вверх, вниз"});
    page.control({"Move in the hand", "Mover en la mano", "Сдвинуть в руке"}, {"Alt|Mouse", "Alt|Ratón", "Alt|Мышь"},
                 {"RB + right stick", "RB + palanca derecha", "RB + правый стик"});
    page.control({"Put away", "Descartar", "Убрать"}, everywhere("Esc|Del"), everywhere("B"));
    page.control({"Fly or walk", "Volar o caminar", "Лететь или идти"}, everywhere("V"), everywhere("Y"));
    page.control({"Rise, sink", "Subir, bajar", "Вверх, вниз"}, everywhere("Q|Z"));
    // A heading, not a chapter, so it stays on the page of the tables. The text below starts at
    // 672 and has room for nine lines of 16 before the limit of 818; a tenth turns the page.
    page.heading({"Touch and menus", "Pantalla táctil y menús", "Сенсорный экран и меню"});
    // Neighbouring literals join into one text, and a comma ends each language. A line that breaks
    // between words therefore needs a blank inside the quotes, and a missing comma would run two
    // languages together and leave the last one empty.
    page.say(
        {"Switch on “Use a mobile checker” in the settings. The left stick on the screen moves you, the right one "
         "turns you, and the buttons beside them do the rest. With a gamepad, the left stick moves the pointer in "
         "menus, A clicks and B goes back.",
         "Activa «Utilice un verificador móvil» en los ajustes. La palanca izquierda de la pantalla te mueve, la "
         "derecha te hace girar y los botones de al lado hacen lo demás. Con un mando, la palanca izquierda mueve el "
         "puntero en los menús, A hace clic y B vuelve atrás.",
         "Включите в настройках «Использовать мобильный контролер». Левый экранный джойстик перемещает, правый "
         "поворачивает, а кнопки рядом делают всё остальное. С геймпадом курсор в меню двигает левый стик, A нажимает, "
         "а B возвращает назад."});
}

// Each topic is a heading with one paragraph, which the booklet wraps to the width, so a text can
// grow without changes to the layout here.
void writePlaying(Writer& page) {
    page.chapter({"How to play", "Cómo jugar", "Как играть"});
    page.show({"shooting"});
    page.heading({"Score", "Puntuación", "Счёт"});
    page.say(
        {"The smaller and farther a target, the more it is worth: a shot from close by may earn nothing, and so may "
         "one through a strong sight. Paper targets pay more near the centre. Breaking a lamp costs points.",
         "Cuanto más pequeño y lejano sea un objetivo, más vale: un disparo de cerca puede no dar nada, y una mira "
         "potente también resta. Los objetivos de papel dan más cerca del centro. Romper una lámpara cuesta puntos.",
         "Чем меньше и дальше мишень, тем больше очков: выстрел в упор может не дать ничего, а сильный прицел снижает "
         "награду. Бумажные мишени дают больше ближе к центру. За разбитую лампу очки снимаются."});
    page.heading({"The rule", "Las reglas", "Правила"});
    // Keeps what ends a game apart from what wins it: the minimum score belongs only to the
    // second. A changed rule has to reach the three texts.
    page.say(
        {"The icons beside a level show its rule. A game ends when the time, the shots or the targets run out, or when "
         "you choose “Complete” in the exit dialog. Reaching the minimum score doesn't end it, but you need that score "
         "to win.",
         "Los iconos junto a un nivel muestran sus reglas. La partida termina cuando se agotan el tiempo, los disparos "
         "o los objetivos, o cuando eliges «Completar» al salir. Alcanzar la puntuación mínima no la termina, pero "
         "hace falta para ganar.",
         "Значки рядом с уровнем показывают его правила. Игра заканчивается, когда выйдут время, патроны или мишени, "
         "либо когда вы нажмёте «Завершить» в окне выхода. Минимальный счёт не завершает игру, но без него не "
         "победить."});
    page.heading({"Money", "Dinero", "Деньги"});
    // The starting sum of 200 stands in each language, so it has to be changed in three places.
    page.say(
        {"You start with 200, and a victory pays your score. A level may ask for an entrance ticket, and a few "
         "objects of the palette have a price. If you run short, win a free level again.",
         "Empiezas con 200 y cada victoria paga tu puntuación. Un nivel puede pedir una entrada y algunos "
         "objetos de la paleta tienen precio. Si te quedas sin fondos, vuelve a ganar un nivel gratuito.",
         "Вначале у вас 200, а победа приносит столько, сколько вы набрали очков. Уровень может потребовать входной "
         "билет, а некоторые объекты каталога платные. Если денег не хватает, снова выиграйте бесплатный уровень."});
    page.heading({"Before and during a game", "Antes de la partida y durante ella", "До игры и во время неё"});
    page.say(
        {"“Avatar” chooses who you are, and “Layout” what you carry. Save whenever you like: the saved game appears "
         "under its level and goes on where you stopped.",
         "«Avatar» elige quién eres, y «Diseño», lo que llevas. Guarda cuando quieras: la partida aparece bajo su "
         "nivel y continúa donde la dejaste.",
         "«Аватар» выбирает персонажа, а «Выкладка» — его снаряжение. Сохраняйтесь когда угодно: сохранение появится "
         "под своим уровнем, и игра продолжится с того же места."});
}

// The steps build on each other: what step 1 creates is filled, given targets and limits, and
// saved in step 5, so their order matters.
void writeBuilding(Writer& page) {
    page.chapter({"How to build", "Cómo construir", "Как строить"});
    page.show({"palette", "building"});
    // Long steps wrap at 499 - 26 = 473, beside the number rather than under it, and may run on to
    // the next page.
    page.steps({{"Choose “Lacation editor”, then “New”, a name and a terrain.",
                 "Elige «Constructor de ubicaciones», después «Nuevo», un nombre y un terreno.",
                 "Выберите «Конструктор локаций», затем «Новая», задайте имя и местность."},
                {"Page Up opens the palette. Pick an object, look where it should go, and click. Blocks snap to each "
                 "other, and the next one is in your hand at once.",
                 "Re Pág abre la paleta. Elige un objeto, mira adonde debe ir y haz clic. Los bloques se ajustan entre "
                 "sí y el siguiente aparece enseguida en tu mano.",
                 "Page Up открывает каталог. Выберите объект, посмотрите, куда его поставить, и щёлкните. Блоки "
                 "прилипают друг к другу, а следующий сразу оказывается в руке."},
                {"With the pointer free, the panel changes the material, variant or preset of what you hold. “Move or "
                 "delete” in the palette changes what already stands.",
                 "Con el puntero libre, el panel cambia el material, la variante o el ajuste de lo que sostienes. "
                 "«Mover o borrar», en la paleta, cambia lo que ya está colocado.",
                 "Когда курсор свободен, на панели можно сменить материал, вариант или настройку объекта в руке. "
                 "«Взять или удалить» в каталоге меняет то, что уже стоит."},
                {"Add targets, and set the limits under “Rule”. The clock in the menu sets the hour.",
                 "Añade objetivos y fija los límites en «Reglas». El reloj del menú fija la hora.",
                 "Добавьте мишени и задайте ограничения в «Правилах». Часы в меню задают время суток."},
                {"Stand where the game should begin and save, with “Rule” switched on. Then find it under “Game - "
                 "lacations”, “My”.",
                 "Colócate donde debe empezar la partida y guarda con «Reglas» activado. La encontrarás en «Juego - "
                 "ubicaciones», «Mi».",
                 "Встаньте туда, где должна начинаться игра, и сохраните, включив «Правила». Локация появится в "
                 "разделе «Игра - локации», «Мои»."}});
    page.say(
        {"What you build in the template editor, and the mazes that you set up, appear in the palette and are placed "
         "in one piece.",
         "Lo que construyas en el constructor de plantillas y los laberintos que configures aparecen en la paleta y se "
         "colocan de una pieza.",
         "Постройки из конструктора шаблонов и настроенные лабиринты появляются в каталоге и ставятся целиком."});
    page.heading({"How to share", "Cómo compartir", "Как поделиться"});
    // The folder is written out in each language, so moving it means three edits.
    page.say(
        {"The share button in a file's row starts an e-mail with the file attached. To receive one, drop it on the "
         "game's window or open it with Taltrove; it is filed under “Friend” or “Familiar”. Your own files are in "
         "~/.local/share/taltrove.",
         "El botón de compartir, en la fila de un archivo, abre un correo con el archivo adjunto. Para recibir uno, "
         "suéltalo sobre la ventana del juego o ábrelo con Taltrove; se guarda en «Amigos» o «Conocidos». Tus archivos "
         "están en ~/.local/share/taltrove.",
         "Кнопка отправки в строке файла открывает письмо с этим файлом. Чтобы принять файл, перетащите его в окно "
         "игры или откройте в Taltrove: он попадёт в раздел «Друзей» или «Знакомых». Ваши файлы лежат в "
         "~/.local/share/taltrove."});
    // The row needs 138 and a gap of 10, so it stays on the current page only if that is filled no
    // further than about 670. Otherwise both pictures move on together.
    page.show({"files", "menu"});
}

}  // namespace

// Expects a fresh booklet, as a second call would paint its cover over the last page. Doesn't call
// `finish`, so the caller has to, or errors go unreported. `pictures` must hold the JPEG files
// named in the `show` calls; if one can't be read, an exception leaves the booklet half written.
void writeManual(Booklet& booklet, texts::Language language, const Path& pictures) {
    Writer page{booklet, language, pictures};
    writeFirstSteps(page);
    writeControls(page);
    writePlaying(page);
    writeBuilding(page);
}

}  // namespace taltrove
