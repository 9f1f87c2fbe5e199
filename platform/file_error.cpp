// French reasons for the system's error numbers.
#include "platform/file_error.h"

#include <cerrno>
#include <string_view>

#include "platform/cp437.h"

namespace platform {

std::string ReasonFromErrno(int error_number) {
  std::string_view text;
  switch (error_number) {
    case ENOENT:
      text = "fichier introuvable";
      break;
    case EACCES:
    case EPERM:
      text = "accès refusé";
      break;
    case ENOSPC:
      text = "disque plein";
      break;
    case EISDIR:
      text = "c'est un répertoire";
      break;
    case EROFS:
      text = "support en lecture seule";
      break;
    case EBUSY:
      text = "périphérique occupé";
      break;
    default: {
      std::string other = "erreur d'entrée/sortie n° " + std::to_string(error_number);
      return Cp437FromUtf8(other);
    }
  }
  return Cp437FromUtf8(text);
}

}  // namespace platform
