/*
 * Builds the sentences that tell the player about files, picking a row by the notice's value and a
 * column by QdLocale::language. A refusal becomes a sentence in reasonOf, withReason puts it below
 * a failure line, and the read and write functions fetch that line from QdLocale. An empty reason
 * means that no second line is added. The language is read at each call, so a text built earlier
 * keeps the language it was built in.
 */
#include "texts/Notices.h"

#include "core/QdLocale.h"
#include "location/LocationKeys.h"

namespace taltrove {
namespace {

/// In the order of `QdLocale::Language`.
using Translations = const char* [3];

// Rows stand in the order of Notice, whose value is the index. The placeholders of a row have to
// agree across its three languages, as the same arguments are passed for each.
constexpr Translations notices[] = {
    {"You already have a file named '{}'. Replace it?", "Ya tienes un archivo llamado '{}'. ¿Reemplazarlo?",
     "У вас уже есть файл «{}». Заменить его?"},
    {"No mail program could be started. To share the file, send this one:\n{}",
     "No se pudo abrir un programa de correo. Para compartirlo, envía este archivo:\n{}",
     "Не удалось запустить почтовую программу. Чтобы поделиться, отправьте этот файл:\n{}"},
    {"No program could be started to show this:\n{}", "No se pudo abrir un programa para mostrar esto:\n{}",
     "Не удалось запустить программу, чтобы показать:\n{}"},
    {"The file could not be deleted:\n{}", "No se pudo borrar el archivo:\n{}", "Не удалось удалить файл:\n{}"},
    {"The disk is full.", "El disco está lleno.", "Диск заполнен."},
    {"This folder may not be written to.", "No se permite escribir en esta carpeta.", "Запись в эту папку запрещена."},
    {"Something of that name is in the way.", "Ya hay algo con ese nombre que lo impide.",
     "Мешает что-то с таким же именем."},
    {"{} of the game's own levels and files could not be installed. They are missing until a later start can add "
     "them.",
     "No se pudieron instalar {} de los niveles y archivos propios del juego. Faltarán hasta que un inicio posterior "
     "pueda añadirlos.",
     "Не удалось установить уровни и файлы игры: {} шт. Их не будет, пока один из следующих запусков не сможет их "
     "добавить."},
    {"It holds more objects than a location may: at most {}.",
     "Contiene más objetos de los que admite una ubicación: {} como máximo.",
     "В нём больше объектов, чем может быть в локации: не более {}."},
    {"It is larger than any game file.", "Es más grande que cualquier archivo del juego.",
     "Он больше любого файла игры."},
    {"It is not a game file, or it is damaged.", "No es un archivo del juego, o está dañado.",
     "Это не файл игры, или он повреждён."},
    {"There is no location open to save.", "No hay ninguna ubicación abierta que guardar.",
     "Нет открытой локации, которую можно сохранить."},
    {"Too many files were waiting to be opened, so this one was left out. Open it again later:\n{}",
     "Había demasiados archivos esperando a abrirse, así que este se ha quedado fuera. Vuelve a abrirlo más tarde:\n{}",
     "Слишком много файлов ждали открытия, поэтому этот файл пропущен. Откройте его позже:\n{}"},
    {"Too many files were waiting to be opened, so {1} were left out, this one first. Open them again later:\n{0}",
     "Había demasiados archivos esperando a abrirse, así que {1} se han quedado fuera, empezando por este. Vuelve a "
     "abrirlos más tarde:\n{0}",
     "Слишком много файлов ждали открытия, поэтому пропущено файлов: {1}, начиная с этого. Откройте их позже:\n{0}"},
    {"It has more lines than a location may: at most {}.",
     "Tiene más líneas de las que admite una ubicación: {} como máximo.",
     "В нём больше строк, чем может быть в локации: не более {}."},
    {"It is made for a terrain that this game does not have.", "Está hecho para un terreno que este juego no tiene.",
     "Он сделан для местности, которой нет в этой игре."},
    {"A name can't hold a line break, a tab or another character that is not shown.",
     "Un nombre no puede llevar saltos de línea, tabuladores ni otros caracteres que no se ven.",
     "Имя не может содержать перевод строки, табуляцию или другие невидимые символы."},
    {"The file is no longer there.", "El archivo ya no está.", "Этого файла больше нет."},
    {"It is not a plain file, but a pipe, a device or a socket.",
     "No es un archivo normal, sino una tubería, un dispositivo o un socket.",
     "Это не обычный файл, а канал, устройство или сокет."},
    {"It is a folder, not a file.", "Es una carpeta, no un archivo.", "Это папка, а не файл."},
    {"This account may not read it.", "Esta cuenta no tiene permiso para leerlo.",
     "Этой учётной записи запрещено его читать."},
    {"It changed while it was read. Open it again once it is complete.",
     "Cambió mientras se leía. Vuelve a abrirlo cuando esté completo.",
     "Он изменился во время чтения. Откройте его снова, когда он будет готов."},
    {"It was made by a newer version of the game. Update the game to open it.",
     "Lo hizo una versión más reciente del juego. Actualiza el juego para abrirlo.",
     "Он создан более новой версией игры. Обновите игру, чтобы открыть его."},
};
// Count comes last in the enum, so its value is the number of notices. This catches a missing or
// surplus row, but not two rows that have changed places.
static_assert(std::size(notices) == size_t(Notice::Count));

}  // namespace

// The text is chosen at run time, hence fmt::runtime, and a placeholder without an argument throws
// instead of failing to compile. A surplus argument is ignored, so notices without a placeholder
// can be given an empty subject. SeveralLeftOut needs two arguments and is formatted in
// leftOutNotice. Braces inside the subject are harmless, since it is an argument and not the
// format.
std::string noticeAbout(Notice notice, std::string_view subject) {
    return fmt::format(fmt::runtime(notices[size_t(notice)][size_t(QdLocale::language)]), subject);
}

// The count becomes the subject of the first line, and a known reason adds a second: 3 and
// diskFull give the sentence about 3 files, then the one about the full disk. Other reasons leave
// the first line alone.
std::string notInstalledNotice(std::size_t count, Files::Failure reason) {
    const std::string text = noticeAbout(Notice::NotInstalled, std::to_string(count));
    switch (reason) {
        case Files::Failure::diskFull: return text + "\n" + noticeAbout(Notice::DiskFull, "");
        case Files::Failure::notWritable: return text + "\n" + noticeAbout(Notice::NotWritable, "");
        case Files::Failure::inTheWay: return text + "\n" + noticeAbout(Notice::NameInTheWay, "");
        default: return text;
    }
}

std::string leftOutNotice(std::string_view first, std::size_t count) {
    // Only the name: the box has room for a few lines, and the player knows where the file was.
    const std::string name = Path{first}.filename().native();
    // The count includes the first file, so 1 takes the text without a number.
    const Notice notice = count > 1 ? Notice::SeveralLeftOut : Notice::LeftOut;
    // Both texts get both arguments: LeftOut uses just the name, and SeveralLeftOut addresses them
    // as {0} and {1} because the number comes first in its sentence. A path that ends in a slash
    // has no filename, and is then shown whole.
    return fmt::format(fmt::runtime(notices[size_t(notice)][size_t(QdLocale::language)]), name.empty() ? first : name,
                       count);
}

namespace {

/// Written as the language writes large numbers.
std::string largeNumber(int number) {
    // In the order of the languages. The no-break space keeps a number from being split at the end
    // of a line.
    constexpr const char* groupMarks[] = {",", ".", "\u00A0"};
    std::string digits = std::to_string(number);
    // Works from the right, so a mark never shifts the places still to come: 1234567 gets one at
    // 4, then at 1, and becomes 1,234,567. The index is signed because it passes below zero, and
    // stopping at 0 keeps a mark from the front of 100. A minus sign would count as a digit, so
    // the number should not be negative.
    for (auto at = std::ptrdiff_t(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(std::size_t(at), groupMarks[size_t(QdLocale::language)]);
    return digits;
}

}  // namespace

// The two limits are the only refusals here whose notice has a placeholder to fill. Limits are
// read from locationKey, so the text follows when they change.
std::string reasonOf(FileRefusal why) {
    using enum FileRefusal;
    switch (why) {
        case tooManyObjects: return noticeAbout(Notice::TooManyObjects, largeNumber(locationKey::mostItems));
        case tooManyLines: return noticeAbout(Notice::TooManyLines, largeNumber(locationKey::mostLines));
        case unknownTerrain: return noticeAbout(Notice::UnknownTerrain, "");
        case tooNew: return noticeAbout(Notice::TooNew, "");
        case controlName: return noticeAbout(Notice::ControlInName, "");
        case missing: return noticeAbout(Notice::NotThere, "");
        case notAFile: return noticeAbout(Notice::NotAFile, "");
        case isFolder: return noticeAbout(Notice::IsAFolder, "");
        case notReadable: return noticeAbout(Notice::NotReadable, "");
        case changing: return noticeAbout(Notice::Changing, "");
        case tooLarge: return noticeAbout(Notice::TooLarge, "");
        case notAGameFile: return noticeAbout(Notice::NotAGameFile, "");
        // The three refusals about a name take their text from QdLocale instead of the notices
        // above.
        case blankName: return QdLocale::getInfoString(IDsInfo::ERR_BLANKNAME);
        case longName: return QdLocale::getInfoString(IDsInfo::ERR_LONGNAME);
        case badName: return QdLocale::getInfoString(IDsInfo::ERR_BADNAME);
        case nothingToSave: return noticeAbout(Notice::NothingToSave, "");
        case diskFull: return noticeAbout(Notice::DiskFull, "");
        case notWritable: return noticeAbout(Notice::NotWritable, "");
        case inTheWay: return noticeAbout(Notice::NameInTheWay, "");
        // The empty text tells withReason that there is nothing to add.
        case none:
        case other: return {};
    }
    // Reached by a value without a case. As the switch has no default, compilers that warn about
    // unhandled enumerators can point out a new refusal.
    return {};
}

std::string withReason(std::string failure, FileRefusal why) {
    const std::string reason = reasonOf(why);
    return reason.empty() ? failure : failure + "\n" + reason;
}

// For a full disk this gives the copy error about the file, a line break, and the sentence that
// the disk is full.
std::string writeFailureAbout(std::string_view file, FileRefusal why) {
    return withReason(QdLocale::format(IDsInfo::ERR_COPY_FILE, file), why);
}

std::string readFailureAbout(std::string_view file, FileRefusal why) {
    return withReason(QdLocale::format(IDsInfo::ERR_OPENFILE, file), why);
}

}  // namespace taltrove
