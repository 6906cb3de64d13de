// The model's field lengths are the interface library's record fields, less the terminator: the
// header declares the sizes once, and a change there that the model does not follow fails here.
#include "abxchg/abxchgif.h"
#include "model/FieldLengths.h"

namespace
{
constexpr bool holds(int length, int fieldChars)
{
    return length == fieldChars - 1;
}

static_assert(holds(FieldLengths::kName, ABIF_FAX_NAME_CHARS)
              && holds(FieldLengths::kName, ABIF_EMAIL_NAME_CHARS)
              && holds(FieldLengths::kName, ABIF_SERVER_NAME_CHARS)
              && holds(FieldLengths::kName, ABIF_SERVER_SHARE_NAME_CHARS)
              && holds(FieldLengths::kName, ABIF_FAXGROUP_NAME_CHARS)
              && holds(FieldLengths::kName, ABIF_EMAILGROUP_NAME_CHARS)
              && holds(FieldLengths::kName, ABIF_MYFAX_NAME_CHARS)
              && holds(FieldLengths::kName, ABIF_MYFAXGROUP_NAME_CHARS));
static_assert(holds(FieldLengths::kFaxNumber, ABIF_FAX_NUMBER_CHARS)
              && holds(FieldLengths::kFaxNumber, ABIF_MYFAX_NUMBER_CHARS));
static_assert(holds(FieldLengths::kMailAddress, ABIF_EMAIL_ADDRESS_CHARS));
static_assert(holds(FieldLengths::kCompany, ABIF_MYFAX_COMPANY_CHARS));
static_assert(holds(FieldLengths::kNote, ABIF_MYFAX_NOTE_CHARS));
static_assert(holds(FieldLengths::kServerAddress, ABIF_SERVER_ADDRESS_CHARS));
static_assert(holds(FieldLengths::kLoginName, ABIF_SERVER_LOGIN_NAME_CHARS));
static_assert(holds(FieldLengths::kLoginPassword, ABIF_SERVER_LOGIN_PASSWORD_CHARS));
static_assert(holds(FieldLengths::kServerPath, ABIF_SERVER_PATH_CHARS));
static_assert(holds(FieldLengths::kSubject, ABIF_EMAILSUBJECT_CHARS));
static_assert(holds(FieldLengths::kBody, ABIF_EMAILBODY_CHARS));
} // namespace
