#include "texts/Notices.h"

#include "core/QdLocale.h"
#include "engine/host/Files.h"

namespace taltrove {
namespace {

/// In the order of `QdLocale::Language`.
using Translations = const char* [3];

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
    {"Too many files were waiting to be opened, so this one was left out. Open it again later:\n{}",
     "Había demasiados archivos esperando a abrirse, así que este se ha quedado fuera. Vuelve a abrirlo más tarde:\n{}",
     "Слишком много файлов ждали открытия, поэтому этот файл пропущен. Откройте его позже:\n{}"},
    {"Too many files were waiting to be opened, so {1} were left out, this one first. Open them again later:\n{0}",
     "Había demasiados archivos esperando a abrirse, así que {1} se han quedado fuera, empezando por este. Vuelve a "
     "abrirlos más tarde:\n{0}",
     "Слишком много файлов ждали открытия, поэтому пропущено файлов: {1}, начиная с этого. Откройте их позже:\n{0}"},
};
static_assert(std::size(notices) == size_t(Notice::Count));

}  // namespace

std::string noticeAbout(Notice notice, std::string_view subject) {
    return fmt::format(fmt::runtime(notices[size_t(notice)][size_t(QdLocale::language)]), subject);
}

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
    const Notice notice = count > 1 ? Notice::SeveralLeftOut : Notice::LeftOut;
    return fmt::format(fmt::runtime(notices[size_t(notice)][size_t(QdLocale::language)]), name.empty() ? first : name,
                       count);
}

std::string writeFailureAbout(std::string_view file) {
    std::string text = QdLocale::format(IDsInfo::ERR_COPY_FILE, file);
    switch (Files::lastFailure()) {
        case Files::Failure::diskFull: return text + "\n" + noticeAbout(Notice::DiskFull, file);
        case Files::Failure::notWritable: return text + "\n" + noticeAbout(Notice::NotWritable, file);
        case Files::Failure::inTheWay: return text + "\n" + noticeAbout(Notice::NameInTheWay, file);
        default: return text;
    }
}

}  // namespace taltrove
