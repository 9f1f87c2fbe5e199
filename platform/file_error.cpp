// French reasons for the system's error numbers.
#include "platform/file_error.h"

#include <cerrno>
#include <string_view>

#include "platform/cp437.h"

namespace platform {
namespace {

// Turns a system error number into a French reason by searching a table from the top. The texts
// stay in UTF-8 there and are converted to code page 437 only when one is returned. A number the
// table lacks still gets a text, which quotes the number itself.
struct Reason {
  int error_number;
  std::string_view text;  // UTF-8
};

// The search takes the first match, so a second entry for the same number would never be reached.
// A character that code page 437 lacks would come out as '?'.
constexpr Reason kReasons[] = {
    {ENOENT, "fichier introuvable"},
    {EACCES, "accès refusé"},
    {EPERM, "opération non permise"},
    {EROFS, "système de fichiers en lecture seule"},
    {ENOSPC, "plus de place sur le disque"},
    {EDQUOT, "quota de disque dépassé"},
    {EFBIG, "fichier trop gros"},
    {ENAMETOOLONG, "nom de fichier trop long"},
    {EISDIR, "c'est un répertoire"},
    {ENOTDIR, "un élément du chemin n'est pas un répertoire"},
    {EEXIST, "le fichier existe déjà"},
    {ELOOP, "trop de liens symboliques"},
    {ETXTBSY, "fichier en cours d'exécution"},
    {EBUSY, "périphérique occupé"},
    {EIO, "erreur matérielle d'entrée/sortie"},
    {EMFILE, "trop de fichiers ouverts"},
    {ENFILE, "trop de fichiers ouverts"},
    {ENOMEM, "mémoire insuffisante"},
    {ENXIO, "périphérique absent"},
    {ENODEV, "périphérique absent"},
    {EPIPE, "le destinataire a fermé la liaison"},
    {EAGAIN, "ressource momentanément indisponible"},
    {EINTR, "opération interrompue"},
    {ETIMEDOUT, "délai dépassé"},
    {EINVAL, "nom ou opération non valide"},
    {EXDEV, "fichier sur un autre support"},
};

}  // namespace

std::string ReasonFromErrno(int error_number) {
  for (const Reason& reason : kReasons)
    if (reason.error_number == error_number) return Cp437FromUtf8(reason.text);
  // For example, 9999 gives "erreur du système n° 9999".
  return Cp437FromUtf8("erreur du système n° " + std::to_string(error_number));
}

}  // namespace platform
