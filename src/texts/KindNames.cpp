/*
 * Holds the translated names of terrains, generation methods, categories, file types, experience
 * levels and alliances. Lists returned as a span of Translations are read by position, so their
 * row order is part of their meaning; those returned as a Table carry a key in each row. The
 * arrays are static, so the views returned stay valid after the call.
 */
#include "texts/Tables.h"

namespace taltrove::texts {

// The position is the terrain number: 0 is the small site among mountains and 4 is Dionysus
// island. A row put in the middle would rename the terrains after it.
std::span<const Translations> terrainNames() {
    static constexpr Translations rows[] = {
        {"The site is surrounded by mountains (100x100m)", "Plataforma rodeada de montañas (100x100m)",
         "Площадка в окружении гор (100x100м)"},
        {"Autogeneration (500x500m)", "Autogeneración (500x500m)", "Автогенерация (500x500м)"},
        {"Autogeneration (800x800m)", "Autogeneración (800x800m)", "Автогенерация (800x800м)"},
        {"Autogeneration (1200x1200m)", "Autogeneración (1200x1200m)", "Автогенерация (1200x1200м)"},
        {"Dionysus island (2500x2500m)", "Isla Dionisio (2500x2500m)", "Остров Дионис (2500x2500м)"},
        {"Corrund Island (2500x2500m)", "Isla Corrund (2500x2500m)", "Остров Коррунд (2500x2500м)"},
        {"The site is surrounded by mountains (500x500m)", "Plataforma rodeada de montañas (500x500m)",
         "Площадка в окружении гор (500x500м)"},
    };
    return rows;
}

std::span<const Translations> generationMethods() {
    static constexpr Translations rows[] = {
        {"Plane", "Plano", "Плоскость"},
        {"Wall in a circle", "Muro en un círculo", "Стена по кругу"},
        {"Hills", "Colinas", "Холмы"},
        {"Mountains", "Montañas", "Горы"},
    };
    return rows;
}

// Row order is free here, because the dictionary loads these rows into a map by key. If a key came
// twice, the later row would win.
Table<Qd_CategoryType> categoryNames() {
    using enum Qd_CategoryType;
    static constexpr Row<Qd_CategoryType> rows[] = {
        {Material, {"Materials", "Materiales", "Материалы"}},
        {Object, {"Items", "Artículos", "Предметы"}},
        {Weapon, {"Weapons", "Arma", "Оружие"}},
        {Template, {"Templates", "Plantillas", "Шаблоны"}},
        {Labirint, {"Mazes", "Laberintos", "Лабиринты"}},
        {Command, {"Commands", "Comandos", "Команды"}},
        {Tree, {"Trees", "Árboles", "Деревья"}},
        {Grass, {"Grass", "Césped", "Трава"}},
        {People, {"Peoples", "Gente", "Люди"}},
        {Target, {"Target", "Objetivos", "Мишени"}},
        {Bullet, {"Ammunition", "Munición", "Боеприпас"}},
    };
    return rows;
}

// The using-declaration stays inside the function because Template is also an enumerator of
// Qd_CategoryType, and the two would clash in a shared scope.
Table<QdFilesType> fileTypeNames() {
    using enum QdFilesType;
    static constexpr Row<QdFilesType> rows[] = {
        {Locations, {"Location", "Localización", "Локация"}},
        {Template, {"Template", "Plantilla", "Шаблон"}},
        {SaveGame, {"Save game", "Partidas guardadas", "Сохранённые игры"}},
        {None, {"Unknown", "Desconocido", "Неизвестно"}},
        {LibirintPreset, {"Labyrinth", "Laberinto", "Лабиринт"}},
        {LocationsLVL, {"Level", "Nivel", "Уровень"}},
    };
    return rows;
}

Table<QdFileSubCateogory> subCategoryNames() {
    using enum QdFileSubCateogory;
    static constexpr Row<QdFileSubCateogory> rows[] = {
        {Dft, {"Developer", "Desarrollador", "Разработчика"}},
        {User, {"My", "Mi", "Мои"}},
        {Friend, {"Friend", "Amigos", "Друзей"}},
        {Familiar, {"Familiar", "Conocidos", "Знакомых"}},
    };
    return rows;
}

// getTeamExp counts from 1, so level 1 reads the first row and level 5 the last.
std::span<const Translations> experienceLevels() {
    static constexpr Translations rows[] = {
        {"Newbie", "Novato", "Новичёк"},
        {"Can something", "Algo puede", "Чегото может"},
        {"Advanced", "Avanzado", "Продвинутый"},
        {"Experienced", "Experimentado", "Бывалый"},
        {"Maybe everything", "Tal vez todo", "Может все"},
    };
    return rows;
}

// The captions lag behind the positions by two: position 2 reads "1" and position 7 reads "6",
// since the first two rows are not numbered alliances.
std::span<const Translations> alliances() {
    static constexpr Translations rows[] = {
        {"Out of the game", "Fuera del juego", "Вне игры"},
        {"Civil", "Civil", "Гражданский"},
        {"1", "1", "1"},
        {"2", "2", "2"},
        {"3", "3", "3"},
        {"4", "4", "4"},
        {"5", "5", "5"},
        {"6", "6", "6"},
    };
    return rows;
}

}  // namespace taltrove::texts
