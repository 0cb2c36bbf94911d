#include "texts/Notices.h"

#include "core/QdLocale.h"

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
};
static_assert(std::size(notices) == size_t(Notice::Count));

}  // namespace

std::string noticeAbout(Notice notice, std::string_view subject) {
    return fmt::format(fmt::runtime(notices[size_t(notice)][size_t(QdLocale::language)]), subject);
}

}  // namespace taltrove
