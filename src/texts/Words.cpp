/*
 * Turns a `Word` into its caption in the player's language. The value of the enumerator is the row
 * of the table and `QdLocale::language` is the column, so the lookup is two array accesses with no
 * search. Both orders carry meaning: a row or column in the wrong place gives a wrong caption, not
 * an error. The table is private here, and `wordFor` is the way to reach it.
 */
#include "texts/Words.h"

#include "core/QdLocale.h"

namespace taltrove {
namespace {

/// In the order of `QdLocale::Language`.
using Translations = const char* [3];

// A new enumerator of `Word` needs its row at the same position. `Word::Turn` has the value 5, for
// example, and so reads the sixth row.
constexpr Translations words[] = {
    {"Place", "Colocar", "Поставить"},
    {"Leave in the air", "Dejar en el aire", "Оставить в воздухе"},
    {"Drop onto the ground", "Dejar caer al suelo", "Опустить на землю"},
    {"Put away", "Descartar", "Убрать"},
    {"Move in the hand", "Mover en la mano", "Сдвинуть в руке"},
    {"Turn", "Girar", "Повернуть"},
    {"Resize", "Cambiar el tamaño", "Изменить размер"},
    {"Pointer for the buttons", "Puntero para los botones", "Курсор для кнопок"},
    {"Snap to blocks", "Ajustar a los bloques", "Привязка к блокам"},
    {"Move or delete", "Mover o borrar", "Взять или удалить"},
    {"Take, delete or neither", "Tomar, borrar o nada", "Взять, удалить или ничего"},
    {"Choose the object", "Elegir el objeto", "Выбрать объект"},
    {"Choose an object to move", "Elige un objeto para moverlo", "Выберите объект, чтобы взять его"},
    {"Choose an object to delete", "Elige un objeto para borrarlo", "Выберите объект, чтобы удалить его"},
    {"Objects stay as they are", "Los objetos no se tocan", "Объекты остаются на месте"},
    {"Fly or walk", "Volar o caminar", "Лететь или идти"},
    {"Rise, sink", "Subir, bajar", "Вверх, вниз"},
    {"Jump", "Saltar", "Прыгнуть"},
    {"Crouch", "Agacharse", "Присесть"},
    {"Stand up", "Levantarse", "Встать"},
    {"Zoom", "Aumento", "Увеличение"},
    {"Zoom in", "Acercar", "Приблизить"},
    {"Zoom out", "Alejar", "Отдалить"},
    {"Top view on or off", "Vista superior sí o no", "Вид сверху и обратно"},
    {"Back to the palette", "Volver a la paleta", "Назад к каталогу"},
    {"Move", "Moverse", "Идти"},
    {"Fire", "Disparar", "Огонь"},
    {"Reload", "Recargar", "Перезарядить"},
    {"Use", "Usar", "Использовать"},
    {"Change weapon", "Cambiar de arma", "Сменить оружие"},
    {"Change view", "Cambiar de vista", "Сменить вид"},
    {"Climb up, down", "Trepar, bajar", "Лезть вверх, вниз"},
    {"Delete", "Borrar", "Удалить"},
    {"Your changes are kept when this form closes.", "Los cambios se conservan al cerrar este formulario.",
     "При закрытии окна изменения сохраняются."},
    {"Teams", "Equipos", "Команды"},
    {"Alliance", "Alianza", "Альянс"},
    {"Colour", "Color", "Цвет"},
    {"Red", "Rojo", "Красный"},
    {"Blue", "Azul", "Синий"},
    {"Green", "Verde", "Зелёный"},
    {"Yellow", "Amarillo", "Жёлтый"},
    {"Violet", "Violeta", "Фиолетовый"},
    {"Orange", "Naranja", "Оранжевый"},
    {"Experience", "Experiencia", "Опыт"},
    {"Bots", "Bots", "Боты"},
    {"Uses", "Usos", "Доступно"},
    {"Add uses", "Añadir usos", "Добавить"},
    {"Price of one", "Precio de uno", "Цена за штуку"},
    {"Price", "Precio", "Стоимость"},
    {"Balance", "Saldo", "На счёте"},
};
// `Count` stands last in the enumeration, so its value is the number of words before it. A missing
// or surplus row stops the build, but two swapped rows still compile.
static_assert(std::size(words) == size_t(Word::Count));

}  // namespace

// `word` must be a real caption: `Word::Count` would read past the last row, as nothing checks the
// index here.
std::string wordFor(Word word) {
    // `Word::Turn` with the second language reads `words[5][1]`, "Girar".
    return words[size_t(word)][size_t(QdLocale::language)];
}

}  // namespace taltrove
