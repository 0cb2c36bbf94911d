/*
 * Explains to the player why a start did not end with the data folder taken or the file handed
 * over. The claim in the outcome picks a headline, and the refusal picks a line below it from a
 * table. Both are formatted in the current language with numbered placeholders, so each
 * translation can order its words freely. The result is a plain string, empty when there is
 * nothing to explain.
 */
#include "texts/StartNotices.h"

#include <fmt/format.h>

#include "core/QdLocale.h"

namespace taltrove {
namespace {

/// In the order of `QdLocale::Language`.
using Translations = const char* [3];
using Claim = SingleCopy::Claim;
using Refusal = SingleCopy::Refusal;

// What came of the start. {0} is the folder, {1} the file.
constexpr Translations cannotUse = {"Taltrove cannot use the data folder {0}.",
                                    "Taltrove no puede usar la carpeta de datos {0}.",
                                    "Taltrove не может использовать папку данных {0}."};
// Used when the folder is busy and no file was given, so it has no {1}.
constexpr Translations inUse = {"Another copy of Taltrove already uses the data folder {0}.",
                                "Otra copia de Taltrove ya usa la carpeta de datos {0}.",
                                "Другая копия Taltrove уже использует папку данных {0}."};
// Used when the folder is busy and there was a file to hand over.
constexpr Translations notTaken = {"The copy of Taltrove that uses {0} did not take {1}.",
                                   "La copia de Taltrove que usa {0} no ha recibido {1}.",
                                   "Копия Taltrove, которая использует {0}, не приняла {1}."};
// Unlike the headline above, this leaves open whether the file arrived; the line below it says
// what the player can expect.
constexpr Translations unanswered = {"The copy of Taltrove that uses {0} did not say whether it took {1}.",
                                     "La copia de Taltrove que usa {0} no ha dicho si ha recibido {1}.",
                                     "Копия Taltrove, которая использует {0}, не ответила, приняла ли она {1}."};

// Why. {0} is the account, {1} a path, {2} the system's words, {3} a number.
constexpr struct {
    // Rows are found by this value and not by position, so their order is free. Each reason should
    // have one row at most, because every matching row adds a line.
    Refusal why;
    // A text may use any of the four arguments and leave out the rest, but a number above 3 would
    // make the formatting throw.
    Translations text;
} reasons[] = {
    {Refusal::folderOfAnother,
     {"It belongs to the account {0}. Start the game as that account.",
      "Pertenece a la cuenta {0}. Inicia el juego con esa cuenta.",
      "Она принадлежит учётной записи {0}. Запустите игру от имени этой учётной записи."}},
    {Refusal::insideAnothersFolder,
     {"It would be made inside {1}, which belongs to the account {0}. Start the game as that account.",
      "Se crearía dentro de {1}, que pertenece a la cuenta {0}. Inicia el juego con esa cuenta.",
      "Она была бы создана внутри {1}, которая принадлежит учётной записи {0}. Запустите игру от имени этой учётной "
      "записи."}},
    {Refusal::folderNotMade, {"It cannot be made: {2}.", "No se puede crear: {2}.", "Её не удаётся создать: {2}."}},
    {Refusal::folderNotWritable,
     {"This account may not write in it.", "Esta cuenta no tiene permiso para escribir en ella.",
      "Этой учётной записи запрещено в неё записывать."}},
    {Refusal::lockNotPlain,
     {"Its file .lock is not a plain file.", "Su archivo .lock no es un archivo normal.",
      "Её файл .lock — не обычный файл."}},
    {Refusal::lockLinked,
     {"Its file .lock is a link to another file. Remove it while no copy of the game runs.",
      "Su archivo .lock es un enlace a otro archivo. Bórralo mientras no se esté ejecutando ninguna copia del juego.",
      "Её файл .lock — ссылка на другой файл. Удалите его, пока не запущена ни одна копия игры."}},
    {Refusal::lockOfAnother,
     {"Its file .lock belongs to the account {0}, whose copy of the game may be using the folder.",
      "Su archivo .lock pertenece a la cuenta {0}, cuya copia del juego puede estar usando la carpeta.",
      "Её файл .lock принадлежит учётной записи {0}, копия игры которой, возможно, использует эту папку."}},
    {Refusal::systemFailure, {"The system says: {2}.", "El sistema dice: {2}.", "Система сообщает: {2}."}},
    {Refusal::listenerOfAnother,
     {"The copy that has it runs under the account {0}.", "La copia que la tiene se ejecuta con la cuenta {0}.",
      "Копия, которая её занимает, работает от имени учётной записи {0}."}},
    {Refusal::listenerUnknown,
     {"The program that answers for the folder cannot be identified.",
      "No se puede identificar el programa que responde por la carpeta.",
      "Не удаётся определить программу, которая отвечает за папку."}},
    {Refusal::notListening,
     {"That copy does not listen for files. Open the file from its window instead.",
      "Esa copia no recibe archivos. Abre el archivo desde su ventana.",
      "Эта копия не принимает файлы. Откройте файл из её окна."}},
    {Refusal::queueFull,
     {"{3} files are waiting there already. Open this one again later.",
      "Ya hay {3} archivos esperando allí. Vuelve a abrir este más tarde.",
      "Там уже ждут открытия файлов: {3}. Откройте этот файл позже."}},
    {Refusal::refused, {"It refused the file.", "Rechazó el archivo.", "Она отказалась от файла."}},
    {Refusal::notAnsweredInTime,
     {"It did not answer in time, and will not offer the file. Open it again later.",
      "No respondió a tiempo y no ofrecerá el archivo. Vuelve a abrirlo más tarde.",
      "Она не ответила вовремя и не предложит этот файл. Откройте его позже."}},
    {Refusal::notKept,
     {"It could not keep the file in its data folder, and will not offer it.",
      "No pudo guardar el archivo en su carpeta de datos y no lo ofrecerá.",
      "Ей не удалось сохранить файл в своей папке данных, и она его не предложит."}},
    {Refusal::endedBeforeTaking,
     {"It ended before it took the file, and will not offer it. Open the file again.",
      "Terminó antes de recibir el archivo y no lo ofrecerá. Vuelve a abrir el archivo.",
      "Она завершилась, не приняв файл, и не предложит его. Откройте файл ещё раз."}},
    {Refusal::mayStillBeOffered,
     {"It did not answer within {3} s. It has been sent the file, and may still offer it when it answers.",
      "No respondió en {3} s. Se le ha enviado el archivo y puede que aún lo ofrezca cuando responda.",
      "Она не ответила за {3} с. Файл ей отправлен, и она может предложить его, когда ответит."}},
    {Refusal::fileNotFound, {"{1} cannot be found: {2}.", "No se encuentra {1}: {2}.", "Не удаётся найти {1}: {2}."}},
    {Refusal::startingFolderGone,
     {"The folder that it was started in is gone, so {1} cannot be found. Give the file's full path.",
      "La carpeta desde la que se inició ya no existe, así que no se encuentra {1}. Indica la ruta completa del "
      "archivo.",
      "Папки, из которой выполнен запуск, больше нет, поэтому {1} не найти. Укажите полный путь к файлу."}},
    {Refusal::nameTooLong, {"Its name is too long.", "Su nombre es demasiado largo.", "Его имя слишком длинное."}},
};

// The language serves as an index without a check, so the columns must follow the order of
// QdLocale::Language. The pointer refers to a string literal and stays valid.
const char* inLanguage(const Translations& texts) {
    return texts[std::size_t(QdLocale::language)];
}

}  // namespace

// Only a claim that failed, was busy or went unanswered yields text. A busy folder with a file and
// queueFull, for example, gives the headline that the other copy did not take the file, then a
// line with the number of files that wait there.
std::string startNotice(const SingleCopy::Outcome& outcome, const Path& folder,
                        const std::optional<std::string>& file) {
    // A claim added later needs a case that sets this or returns, because the pointer is formatted
    // below without a check.
    const char* headline = nullptr;
    switch (outcome.claim) {
        // Both are successes: this copy has the folder, or the other one has the file.
        case Claim::taken:
        case Claim::handedOver: return {};
        case Claim::failed: headline = inLanguage(cannotUse); break;
        // Whether a file was given decides what the player needs to hear: that the file was not
        // accepted, or just that the folder is occupied.
        case Claim::busy: headline = file ? inLanguage(notTaken) : inLanguage(inUse); break;
        case Claim::unanswered: headline = inLanguage(unanswered); break;
    }
    // The headlines without {1} ignore the second argument, so an absent file can be passed as an
    // empty string.
    std::string notice = fmt::format(fmt::runtime(headline), folder.native(), file.value_or(""));
    // Goes through the whole table. A reason that has no row adds nothing, and the headline then
    // stands alone.
    for (const auto& [why, text] : reasons) {
        if (why != outcome.why) continue;
        // Only two texts use {3}: queueFull shows how many files may wait, and mayStillBeOffered
        // shows the seconds waited. Other reasons get the seconds too, but their texts don't print
        // them. The cast gives both branches the type int.
        const int number = why == Refusal::queueFull ? int(HandOverQueue::mostWaiting) : SingleCopy::longestWaitSeconds;
        notice += '\n';
        // The numbers mean something else than in the headline: {0} is now the account and {1} the
        // path from the outcome, not the folder and the file. The order of these arguments must
        // therefore match the table.
        notice +=
            fmt::format(fmt::runtime(inLanguage(text)), outcome.account, outcome.path.native(), outcome.detail, number);
    }
    return notice;
}

}  // namespace taltrove
