#pragma once

/*
 * The address book interface library: data sets of fixed-layout records, the PC Fax address book
 * file, printer address book backups, CSV and vCard import, CSV export and the block cipher of
 * the scanner account file. C linkage, includable from C and C++.
 *
 * Every call returns 0 on success or one of the ABIF_E_ values below; a handle that is unknown or
 * already deleted is answered with ABIF_E_INVALID_HANDLE, never a crash. Text arguments are
 * UTF-16, NUL-terminated; paths fit ABIF_TEXT_BUFFER_CHARS characters with the terminator.
 * Every call may be made from any thread.
 */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
typedef char16_t AbifChar;
#else
typedef uint_least16_t AbifChar;
#endif

#if defined(_WIN32)
#define ABIF_API __declspec(dllexport)
#else
#define ABIF_API __attribute__((visibility("default")))
#endif

/* A data set: an opaque handle; 0 is never a set. */
typedef uint32_t AbifDataHandle;

/* Caller-owned buffers for paths, device identifiers and the panel password. */
#define ABIF_TEXT_BUFFER_CHARS 261

/* Results. The program tests the password, lock-out, cancel, busy, corrupt and delayed-fax values. */
#define ABIF_OK 0
#define ABIF_E_FAILED 0x20000001           /* unspecified failure; also "not yet answered" */
#define ABIF_E_INVALID_ARGUMENT 0x20000002 /* null buffer, bad count, length or option */
#define ABIF_E_PASSWORD 0x20000003         /* panel password missing or wrong */
#define ABIF_E_CANCELLED 0x20000004        /* the user cancelled a prompt */
#define ABIF_E_READ 0x20000005             /* a file could not be opened or read */
#define ABIF_E_WRITE 0x20000006            /* a file could not be written; the old one is whole */
#define ABIF_E_INVALID_HANDLE 0x20000007   /* unknown or deleted data set */
#define ABIF_E_NOT_FOUND 0x20000008        /* no record at that index */
#define ABIF_E_SCANNER_BUSY 0x2000000E     /* the scanner is in use */
#define ABIF_E_BOOK_BUSY 0x2000000F        /* the address book is in use by the device */
#define ABIF_E_CORRUPT 0x20000011          /* damaged data or a file of another format */
#define ABIF_E_FAX_DELAYED 0x20000012      /* fax changes held back by delayed-start faxes */
#define ABIF_E_PANEL_LOCKED 0x20000013     /* every password refused for a while: too many wrong ones */
#define ABIF_E_FOREIGN_LISTENER 0x20000014 /* another user listens where the device should: nothing sent */
#define ABIF_E_BOOK_CHANGED 0x20000015 /* the device's book was changed by someone else since it was read */
#define ABIF_E_CONNECTION 0x22010002       /* the device could not be reached or stopped answering */

/* Device status words (AbifDevice_GetStatus): ready when the top byte is 0x21. A busy scanner is
   reported as ABIF_E_SCANNER_BUSY, a device that does not answer as ABIF_E_CONNECTION. */
#define ABIF_STATUS_READY 0x21000000
#define ABIF_STATUS_NOT_READY 0x22000001 /* warming up, in an error state or offline */

/*
 * Records: packed, little-endian, text fields UTF-16LE with a terminator within the field (a
 * field of N characters holds at most N - 1), zero-filled after it. A record is handled as its
 * bytes; the offsets below locate its fields, and each text field's _CHARS gives its N: the one
 * declaration of the field sizes, for the library and the program alike.
 */
#define ABIF_FAX_SIZE 170
#define ABIF_FAX_ID 0
#define ABIF_FAX_NAME 2
#define ABIF_FAX_NAME_CHARS 33
#define ABIF_FAX_NUMBER 68
#define ABIF_FAX_NUMBER_CHARS 51

#define ABIF_EMAIL_SIZE 198
#define ABIF_EMAIL_ID 0
#define ABIF_EMAIL_NAME 2
#define ABIF_EMAIL_NAME_CHARS 33
#define ABIF_EMAIL_ADDRESS 68
#define ABIF_EMAIL_ADDRESS_CHARS 65

#define ABIF_SERVER_SIZE 723
#define ABIF_SERVER_ID 0
#define ABIF_SERVER_TYPE 2 /* one byte: 1 computer (SMB), 0 server (FTP) */
#define ABIF_SERVER_NAME 3
#define ABIF_SERVER_NAME_CHARS 33
#define ABIF_SERVER_ADDRESS 69
#define ABIF_SERVER_ADDRESS_CHARS 65
#define ABIF_SERVER_PORT 199
#define ABIF_SERVER_LOGIN_NAME 201
#define ABIF_SERVER_LOGIN_NAME_CHARS 98
#define ABIF_SERVER_LOGIN_PASSWORD 397
#define ABIF_SERVER_LOGIN_PASSWORD_CHARS 33
#define ABIF_SERVER_PATH 463
#define ABIF_SERVER_PATH_CHARS 97
#define ABIF_SERVER_SHARE_NAME 657
#define ABIF_SERVER_SHARE_NAME_CHARS 33

#define ABIF_FAXGROUP_SIZE 470
#define ABIF_FAXGROUP_ID 0
#define ABIF_FAXGROUP_NAME 2
#define ABIF_FAXGROUP_NAME_CHARS 33
#define ABIF_FAXGROUP_COUNT 68
#define ABIF_FAXGROUP_MEMBERS 70
#define ABIF_FAXGROUP_CAPACITY 200

#define ABIF_EMAILGROUP_SIZE 90
#define ABIF_EMAILGROUP_ID 0
#define ABIF_EMAILGROUP_COUNT 2
#define ABIF_EMAILGROUP_NAME 4
#define ABIF_EMAILGROUP_NAME_CHARS 33
#define ABIF_EMAILGROUP_MEMBERS 70
#define ABIF_EMAILGROUP_CAPACITY 10

#define ABIF_MYFAX_SIZE 949
#define ABIF_MYFAX_ID 0
#define ABIF_MYFAX_NAME 2
#define ABIF_MYFAX_NAME_CHARS 33
#define ABIF_MYFAX_NUMBER 68
#define ABIF_MYFAX_NUMBER_CHARS 51
#define ABIF_MYFAX_COMPANY 170
#define ABIF_MYFAX_COMPANY_CHARS 65
#define ABIF_MYFAX_NOTE 300
#define ABIF_MYFAX_NOTE_CHARS 255
#define ABIF_MYFAX_COMM_MODE 810  /* one byte */
#define ABIF_MYFAX_UPDATED_ON 811 /* signed 64-bit seconds since 1970 UTC */

#define ABIF_MYFAXGROUP_SIZE 138
#define ABIF_MYFAXGROUP_ID 0
#define ABIF_MYFAXGROUP_NAME 2
#define ABIF_MYFAXGROUP_NAME_CHARS 33
#define ABIF_MYFAXGROUP_UPDATED_ON 68
#define ABIF_MYFAXGROUP_COUNT 76
#define ABIF_MYFAXGROUP_MEMBERS 78
#define ABIF_MYFAXGROUP_CAPACITY 30

/* The subject and the body are one text field each, the whole record. */
#define ABIF_EMAILSUBJECT_SIZE 102
#define ABIF_EMAILSUBJECT_CHARS 51
#define ABIF_EMAILBODY_SIZE 402
#define ABIF_EMAILBODY_CHARS 201

typedef struct AbifFaxRecord
{
    uint8_t bytes[ABIF_FAX_SIZE];
} AbifFaxRecord;
typedef struct AbifEMailRecord
{
    uint8_t bytes[ABIF_EMAIL_SIZE];
} AbifEMailRecord;
typedef struct AbifServerAddressRecord
{
    uint8_t bytes[ABIF_SERVER_SIZE];
} AbifServerAddressRecord;
typedef struct AbifFaxGroupRecord
{
    uint8_t bytes[ABIF_FAXGROUP_SIZE];
} AbifFaxGroupRecord;
typedef struct AbifEMailGroupRecord
{
    uint8_t bytes[ABIF_EMAILGROUP_SIZE];
} AbifEMailGroupRecord;
typedef struct AbifMyFaxRecord
{
    uint8_t bytes[ABIF_MYFAX_SIZE];
} AbifMyFaxRecord;
typedef struct AbifMyFaxGroupRecord
{
    uint8_t bytes[ABIF_MYFAXGROUP_SIZE];
} AbifMyFaxGroupRecord;
typedef struct AbifEMailSubjectRecord
{
    uint8_t bytes[ABIF_EMAILSUBJECT_SIZE];
} AbifEMailSubjectRecord;
typedef struct AbifEMailBodyRecord
{
    uint8_t bytes[ABIF_EMAILBODY_SIZE];
} AbifEMailBodyRecord;

/* Connection types of AbifDevice_SetDestinationDevice. */
#define ABIF_CONNECTION_USB 0
#define ABIF_CONNECTION_NETWORK 1

/*
 * One destination of AbifDevice_WriteData: 20 bytes, little-endian, no padding.
 *
 * addressOffset locates the device's address text (UTF-16, NUL-terminated, at most
 * ABIF_TEXT_BUFFER_CHARS characters with the terminator; an IPv6 address in brackets) relative
 * to the record itself: the text starts at (const uint8_t*)record + addressOffset. A 32-bit
 * field cannot hold a 64-bit pointer, so records and texts are allocated in one block; as the
 * offsets are relative, the block may be moved or copied whole. C++ callers build such a block
 * with AbifDestinationList (abxchg/AbifDestinationList.h).
 */
typedef struct AbifDestination
{
    uint32_t rowIndex;     /* the caller's own reference (the list row); not used by the library */
    uint16_t kind;         /* 1 */
    uint16_t reserved1;    /* 0 */
    int32_t addressOffset; /* of the address text, from the start of this record */
    uint16_t password;     /* panel lock password 0-9999; ABIF_NO_PASSWORD when there is none */
    uint16_t reserved2;    /* 0 */
    uint32_t result;       /* set to ABIF_E_FAILED before the call; the device's result after it */
} AbifDestination;

#define ABIF_NO_PASSWORD 0xFFFF

#ifdef __cplusplus
static_assert(sizeof(AbifDestination) == 20, "a destination record is 20 bytes");
#else
_Static_assert(sizeof(AbifDestination) == 20, "a destination record is 20 bytes");
#endif

/* The address books an import may fill (the target argument of Abif_Import). */
#define ABIF_IMPORT_PCFAX 0x2
#define ABIF_IMPORT_FAX 0x4
#define ABIF_IMPORT_EMAIL 0x8

/* The entries an export writes (the kind argument of Abif_Export). */
#define ABIF_EXPORT_PCFAX 1
#define ABIF_EXPORT_FAX 2
#define ABIF_EXPORT_EMAIL 4

/* The parts of the printer address book a backup holds (the kinds argument; 23 is all four). */
#define ABIF_BACKUP_FAX 0x01     /* fax entries and fax groups */
#define ABIF_BACKUP_EMAIL 0x02   /* e-mail entries and e-mail groups */
#define ABIF_BACKUP_SERVER 0x04  /* server entries */
#define ABIF_BACKUP_MESSAGE 0x10 /* the e-mail subject and body */

/* What an import did, handed to the program after a successful import. */
typedef struct AbifImportReport
{
    uint32_t rowsRead;      /* data rows or cards read: all of the file's */
    uint32_t rowsImported;  /* records added to the data set */
    uint32_t rowsSkipped;   /* rows not stored: without a usable name and address, or without
                               room in the address book */
    uint32_t rowsOverLimit; /* usable rows the address book had no room for (counted among the
                               skipped ones) */
} AbifImportReport;

/* The fields an import fills; each column of a CSV file feeds one of them (ABIF_FIELD_). */
#define ABIF_FIELD_IGNORED 0
#define ABIF_FIELD_NAME 1
#define ABIF_FIELD_GIVEN_NAME 2
#define ABIF_FIELD_MIDDLE_NAME 3
#define ABIF_FIELD_FAMILY_NAME 4
#define ABIF_FIELD_FAX_NUMBER 5
#define ABIF_FIELD_PHONE_NUMBER 6
#define ABIF_FIELD_EMAIL 7
#define ABIF_FIELD_COMPANY 8
#define ABIF_FIELD_NOTE 9
#define ABIF_FIELD_COMM_MODE 10
#define ABIF_FIELD_PHONE_TYPE 11 /* the type ("Fax", "Mobile") of the next phone number column */
#define ABIF_FIELD_COUNT 12

/* The formats an import reads (ABIF_FORMAT_). */
#define ABIF_FORMAT_CSV 1
#define ABIF_FORMAT_VCARD 2
#define ABIF_FORMAT_LDIF 3
#define ABIF_FORMAT_RECIPIENTS 4 /* a list of recipients: "Anna <anna@example.com>; bob@example.net" */

/* Why an import row is not stored (ABIF_SKIP_). */
#define ABIF_SKIP_NONE 0
#define ABIF_SKIP_DAMAGED 1       /* the reader could not take the row apart */
#define ABIF_SKIP_NO_NAME 2       /* no name, given or family name, company or e-mail address */
#define ABIF_SKIP_NO_NUMBER 3     /* fax books: no number the device can dial */
#define ABIF_SKIP_NO_EMAIL 4      /* e-mail book: no e-mail address */
#define ABIF_SKIP_INVALID_EMAIL 5 /* e-mail book: an address the device refuses */
#define ABIF_SKIP_INVALID_MODE 6  /* PC Fax book: a communication mode other than 0 to 255 */
#define ABIF_SKIP_BOOK_FULL 7     /* the address book has no room left */
/* CSV: more than 4,096 columns or a field of more than 1 Mi characters; the file is read no further */
#define ABIF_SKIP_OVERSIZED 8

/* How what is stored differs from what the file gives (ABIF_CHANGED_ bits). */
#define ABIF_CHANGED_NAME_TRANSLITERATED 0x01 /* written in ASCII letters for the device */
#define ABIF_CHANGED_NAME_UNCONVERTIBLE 0x02  /* characters without an ASCII form were left out */
#define ABIF_CHANGED_NAME_CUT 0x04            /* cut to the name field's length */
#define ABIF_CHANGED_NAME_COMPOSED                                                                           \
    0x08 /* made of the given and family names, the company                                                  \
            or the e-mail address */
#define ABIF_CHANGED_NUMBER                                                                                  \
    0x10                           /* converted to digits the device dials, or another                       \
                                      of the contact's numbers */
#define ABIF_CHANGED_TEXT_CUT 0x20 /* the company or note cut to its field's length */

/* An import being reviewed: valid only during the reviewImport hook. */
typedef struct AbifImportPreviewData* AbifImportPreviewHandle;

#define ABIF_ENCODING_CHARS 40

/* How an import reads its file, and what it found. */
typedef struct AbifImportLayout
{
    uint32_t format;                        /* ABIF_FORMAT_ */
    uint32_t target;                        /* the ABIF_IMPORT_ book the rows go to */
    AbifChar encoding[ABIF_ENCODING_CHARS]; /* the character encoding the text is read with */
    uint32_t encodingFromFile;              /* 1 when a byte order mark or the file names it */
    AbifChar delimiter;                     /* CSV: ',', ';' or '\t'; otherwise 0 */
    uint32_t headerRecognised;              /* CSV: 1 when the columns were known by their titles */
    int32_t columnCount;                    /* CSV: the columns; otherwise 0 */
    int32_t rowCount;                       /* the rows (contacts) read */
    int32_t rowsToImport;                   /* the rows that will be stored */
} AbifImportLayout;

/* One row of an import: what the file gives and what will be stored. The texts are cut to the
   buffers (NUL-terminated); the numbers of the file are joined by "; ". */
typedef struct AbifImportPreviewRow
{
    int32_t line;        /* the line of the file where the row begins, from 1 */
    uint32_t skipReason; /* ABIF_SKIP_; ABIF_SKIP_NONE when the row is stored */
    uint32_t changes;    /* ABIF_CHANGED_ bits */
    AbifChar fileName[ABIF_TEXT_BUFFER_CHARS];
    AbifChar fileNumbers[ABIF_TEXT_BUFFER_CHARS];
    AbifChar fileEmail[ABIF_TEXT_BUFFER_CHARS];
    AbifChar name[ABIF_TEXT_BUFFER_CHARS];
    AbifChar number[ABIF_TEXT_BUFFER_CHARS];
    AbifChar email[ABIF_TEXT_BUFFER_CHARS];
} AbifImportPreviewRow;

/*
 * How the structures of this interface grow. A structure the library only fills for the caller
 * (records, reports, preview rows) keeps its layout for good. A structure the caller hands to the
 * library and the library keeps (the prompts) starts with its size: the caller sets it to
 * sizeof the structure as its header declares it, and the library reads only the members that size
 * covers, taking those beyond it as absent (null), and ignores members it does not know. New
 * members are only ever added at the end; a published member keeps its place, type and meaning.
 * A change that cannot keep to this gets a new structure and a new call beside the old ones, and
 * a change that would break a caller built before changes the library's SONAME, so that such a
 * caller never loads it.
 */

/*
 * The prompts the library needs, answered by the program. Every hook may be null; a prompt
 * without its hook is answered as cancelled. userData is handed back to every hook.
 */
typedef struct AbifUiHooksEx
{
    uint32_t size; /* sizeof(AbifUiHooksEx) as the caller was built; at least
                      ABIF_UI_HOOKS_EX_MIN_SIZE */
    void* userData;
    /* Asks for the file to import and the address book to fill. path holds the proposed file
       name on entry and receives the chosen path (NUL-terminated, ABIF_TEXT_BUFFER_CHARS);
       targets is the set of ABIF_IMPORT_ values allowed, *target receives the chosen one.
       Returns ABIF_OK, or ABIF_E_CANCELLED. */
    int32_t (*chooseImportFile)(void* userData, void* owner, uint32_t targets, AbifChar* path,
                                uint32_t* target);
    /* Tells the program what the import did. */
    void (*reportImport)(void* userData, const AbifImportReport* report);
    /* Asks for the panel lock password of the device; password receives it (NUL-terminated,
       ABIF_TEXT_BUFFER_CHARS). Returns ABIF_OK, or ABIF_E_CANCELLED. */
    int32_t (*askPanelPassword)(void* userData, const AbifChar* device, AbifChar* password);
    /* Shows what an import will store before anything is: the AbifImportPreview_ calls read and
       change the preview while the hook runs. Returns ABIF_OK to store the rows, or
       ABIF_E_CANCELLED to store nothing. Without this hook the rows are stored unreviewed. */
    int32_t (*reviewImport)(void* userData, void* owner, AbifImportPreviewHandle preview);
} AbifUiHooksEx;

/* The smallest size Abif_SetUiHooksEx takes: the size and userData. */
#define ABIF_UI_HOOKS_EX_MIN_SIZE (offsetof(AbifUiHooksEx, userData) + sizeof(void*))

/* The prompts in the form of the first version of this interface, without a size: what
   Abif_SetUiHooks reads, and all it ever reads. */
typedef struct AbifUiHooks
{
    void* userData;
    int32_t (*chooseImportFile)(void* userData, void* owner, uint32_t targets, AbifChar* path,
                                uint32_t* target);
    void (*reportImport)(void* userData, const AbifImportReport* report);
    int32_t (*askPanelPassword)(void* userData, const AbifChar* device, AbifChar* password);
} AbifUiHooks;

/* Registers the prompts (copied); null removes them. The Ex form answers ABIF_E_INVALID_ARGUMENT,
   the prompts unchanged, for a size below ABIF_UI_HOOKS_EX_MIN_SIZE. */
ABIF_API int32_t Abif_SetUiHooksEx(const AbifUiHooksEx* hooks);
ABIF_API int32_t Abif_SetUiHooks(const AbifUiHooks* hooks);

ABIF_API int32_t Abif_Initialize(uint32_t languageId);
ABIF_API int32_t Abif_SetHelpFileName(const AbifChar* helpFile);

/* Data sets. GetCount answers -1 for an unknown handle. */
ABIF_API AbifDataHandle ABIFData_Create(void);
ABIF_API int32_t ABIFData_Delete(AbifDataHandle set);

ABIF_API int32_t ABIFData_GetCount_Fax(AbifDataHandle set);
ABIF_API int32_t ABIFData_GetCount_FaxGroup(AbifDataHandle set);
ABIF_API int32_t ABIFData_GetCount_EMail(AbifDataHandle set);
ABIF_API int32_t ABIFData_GetCount_EMailGroup(AbifDataHandle set);
ABIF_API int32_t ABIFData_GetCount_ServerAddress(AbifDataHandle set);
ABIF_API int32_t ABIFData_GetCount_MyFax(AbifDataHandle set);
ABIF_API int32_t ABIFData_GetCount_MyFaxGroup(AbifDataHandle set);

ABIF_API int32_t ABIFData_GetAt_Fax(AbifDataHandle set, int32_t index, AbifFaxRecord* record);
ABIF_API int32_t ABIFData_GetAt_FaxGroup(AbifDataHandle set, int32_t index, AbifFaxGroupRecord* record);
ABIF_API int32_t ABIFData_GetAt_EMail(AbifDataHandle set, int32_t index, AbifEMailRecord* record);
ABIF_API int32_t ABIFData_GetAt_EMailGroup(AbifDataHandle set, int32_t index, AbifEMailGroupRecord* record);
ABIF_API int32_t ABIFData_GetAt_ServerAddress(AbifDataHandle set, int32_t index,
                                              AbifServerAddressRecord* record);
ABIF_API int32_t ABIFData_GetAt_MyFax(AbifDataHandle set, int32_t index, AbifMyFaxRecord* record);
ABIF_API int32_t ABIFData_GetAt_MyFaxGroup(AbifDataHandle set, int32_t index, AbifMyFaxGroupRecord* record);
ABIF_API int32_t ABIFData_GetAt_EMailSubject(AbifDataHandle set, int32_t index,
                                             AbifEMailSubjectRecord* record);
ABIF_API int32_t ABIFData_GetAt_EMailBody(AbifDataHandle set, int32_t index, AbifEMailBodyRecord* record);

/* Appends count records (0 adds nothing). Subject and body hold one record each: count 1
   replaces it. All or nothing: a refused call leaves the set as it was. */
ABIF_API int32_t ABIFData_Add_Fax(AbifDataHandle set, int32_t count, const AbifFaxRecord* records);
ABIF_API int32_t ABIFData_Add_FaxGroup(AbifDataHandle set, int32_t count, const AbifFaxGroupRecord* records);
ABIF_API int32_t ABIFData_Add_EMail(AbifDataHandle set, int32_t count, const AbifEMailRecord* records);
ABIF_API int32_t ABIFData_Add_EMailGroup(AbifDataHandle set, int32_t count,
                                         const AbifEMailGroupRecord* records);
ABIF_API int32_t ABIFData_Add_ServerAddress(AbifDataHandle set, int32_t count,
                                            const AbifServerAddressRecord* records);
ABIF_API int32_t ABIFData_Add_MyFax(AbifDataHandle set, int32_t count, const AbifMyFaxRecord* records);
ABIF_API int32_t ABIFData_Add_MyFaxGroup(AbifDataHandle set, int32_t count,
                                         const AbifMyFaxGroupRecord* records);
ABIF_API int32_t ABIFData_Add_EMailSubject(AbifDataHandle set, int32_t count,
                                           const AbifEMailSubjectRecord* records);
ABIF_API int32_t ABIFData_Add_EMailBody(AbifDataHandle set, int32_t count,
                                        const AbifEMailBodyRecord* records);

/* The set's records of every kind as the bytes of a records container (docs/container-format.md):
   how records travel between programs, e.g. on the clipboard. *length receives the number of bytes;
   with buffer null nothing else is done, otherwise capacity must hold them (ABIF_E_INVALID_ARGUMENT,
   nothing written, when it does not). */
ABIF_API int32_t ABIFData_Encode(AbifDataHandle set, uint8_t* buffer, int32_t capacity, int32_t* length);
/* Replaces the set's records by those of a records container. Damaged bytes or another content give
   ABIF_E_CORRUPT and leave the set as it was. */
ABIF_API int32_t ABIFData_Decode(AbifDataHandle set, const uint8_t* bytes, int32_t length);

/* Three-way merge: result receives theirs with every difference from base to mine applied, in
   every kind. A record mine added, changed or removed is added, changed or removed; where theirs
   changed the same record too (differently), mine wins, or theirs with
   ABIF_MERGE_THEIRS_WIN_CONFLICTS in options. Where both added a record under one id, mine keeps
   the id and theirs moves to the smallest free id (the members of their groups follow it; when no
   id is free it is dropped). Group members whose entry no longer exists are dropped. result's
   other content (limits, prefix) stays; it holds no device version. */
#define ABIF_MERGE_THEIRS_WIN_CONFLICTS 0x00000001
ABIF_API int32_t ABIFData_Merge(AbifDataHandle base, AbifDataHandle mine, AbifDataHandle theirs,
                                AbifDataHandle result, uint32_t options);

/* Import limits: the most entries of the kind an import adds (clamped to the kind's size, which
   is also the default). */
ABIF_API int32_t ABIFData_SetLimit_MyFax(AbifDataHandle set, int32_t limit);
ABIF_API int32_t ABIFData_SetLimit_Fax(AbifDataHandle set, int32_t limit);
ABIF_API int32_t ABIFData_SetLimit_EMail(AbifDataHandle set, int32_t limit);
/* Import option: the international dialling prefix (one to four digits; "00" by default) that an
   import dials in place of a number's leading "+". ABIF_E_INVALID_ARGUMENT, the prefix unchanged,
   for anything else. */
ABIF_API int32_t ABIFData_SetInternationalPrefix(AbifDataHandle set, const AbifChar* prefix);

/* The PC Fax address book file. Read replaces the set's records by the file's; a damaged file
   gives ABIF_E_CORRUPT and leaves the set as it was. Write and Update replace the file
   atomically. Update applies the differences between lastRead and newSet to the file as it is
   now on disk (changes made by others since lastRead are kept; where both changed one record,
   newSet wins; a file removed meanwhile is written from newSet) and puts the file's new content
   into resultSet. Write and Update take turns with other programs saving the same file through
   an advisory lock on "<path>.lock" (flock; the file stays beside the book) and answer
   ABIF_E_WRITE, the file untouched, when another program holds it longer than a few seconds.
   A save interrupted before its final rename leaves "<path>.saving", which the next save
   replaces. Where such a name would pass the file-name limit (255 bytes), the lock and the
   temporary file beside the book are named "<digest>.lock" and "<digest>.saving" instead, the
   digest being the first 16 hexadecimal digits of the SHA-256 of the book's file name.
   options: pass 0 (Update: 32). */
ABIF_API int32_t AbifGADFile_Read(const AbifChar* path, AbifDataHandle set, uint32_t options);
ABIF_API int32_t AbifGADFile_Write(const AbifChar* path, AbifDataHandle set, uint32_t options);
ABIF_API int32_t AbifGADFile_Update(const AbifChar* path, AbifDataHandle lastRead, AbifDataHandle newSet,
                                    AbifDataHandle resultSet, uint32_t options);

/* Imports entries into set from a CSV, vCard or LDIF file, within the set's limits. The file and
   the address book are chosen through the chooseImportFile hook (fileName proposes a file), the
   rows reviewed through the reviewImport hook; owner is handed to both. targets: ABIF_IMPORT_
   values. options: pass 512. */
ABIF_API int32_t Abif_Import(void* owner, const AbifChar* fileName, uint32_t targets, AbifDataHandle set,
                             uint32_t options);
/* The import under review (reviewImport hook). Get calls fill the caller's structure; Set calls
   read the file again with the new choice and judge every row again. ABIF_E_INVALID_ARGUMENT for
   a row or column out of range, an unknown encoding name, a delimiter other than ',', ';' or
   '\t', or a field out of range; the column and delimiter calls apply to CSV files only. */
ABIF_API int32_t AbifImportPreview_GetLayout(AbifImportPreviewHandle preview, AbifImportLayout* layout);
/* A CSV column: its title as the header gives it ("Column N" without a header) and its field. */
ABIF_API int32_t AbifImportPreview_GetColumn(AbifImportPreviewHandle preview, int32_t column, AbifChar* title,
                                             uint32_t* field);
ABIF_API int32_t AbifImportPreview_GetRow(AbifImportPreviewHandle preview, int32_t row,
                                          AbifImportPreviewRow* result);
ABIF_API int32_t AbifImportPreview_SetEncoding(AbifImportPreviewHandle preview, const AbifChar* encoding);
ABIF_API int32_t AbifImportPreview_SetDelimiter(AbifImportPreviewHandle preview, AbifChar delimiter);
ABIF_API int32_t AbifImportPreview_SetColumnField(AbifImportPreviewHandle preview, int32_t column,
                                                  uint32_t field);
/* How the import reads the file besides its layout (ABIF_READING_ bits): FIELDS_FROM_CONTENT, no
   CSV title was known and the columns' values told their fields; GERMAN_UMLAUTS, the printer's
   books get names with umlauts spelt out ("Mueller"), not without their dots ("Muller"). */
#define ABIF_READING_FIELDS_FROM_CONTENT 0x1
#define ABIF_READING_GERMAN_UMLAUTS 0x2
ABIF_API int32_t AbifImportPreview_GetReading(AbifImportPreviewHandle preview, uint32_t* reading);
/* german 1 spells umlauts out, 0 drops their dots; every row is judged again. */
ABIF_API int32_t AbifImportPreview_SetUmlauts(AbifImportPreviewHandle preview, uint32_t german);
/* The CSV column the row's e-mail address comes from (of the file's addresses, the one judged for
   the e-mail book: the first usable, in the order of preference of the columns); -1 for other
   formats or a row without an address. */
ABIF_API int32_t AbifImportPreview_GetEmailColumn(AbifImportPreviewHandle preview, int32_t row,
                                                  int32_t* column);

/* Writes the set's entries of one kind (ABIF_EXPORT_) as CSV. options: pass 0. */
ABIF_API int32_t Abif_Export(const AbifChar* path, uint32_t kind, AbifDataHandle set, uint32_t options);

/* Printer address book backup: the kinds named (ABIF_BACKUP_ values). The file is readable by
   its owner only, as it may hold server login passwords. Restore replaces those kinds of the set;
   a damaged file leaves the set as it was. */
ABIF_API int32_t Abif_PabBackup(const AbifChar* path, AbifDataHandle set, uint32_t kinds);
ABIF_API int32_t Abif_PabRestore(const AbifChar* path, AbifDataHandle set, uint32_t kinds);

/* An 8-byte block cipher (Blowfish, CBC with a zero start vector per call) under key, 8 to 56
   bytes. length is a multiple of 8; output and input may be the same buffer. */
ABIF_API int32_t Abif_Encode(const uint8_t* key, int32_t keyLength, uint8_t* output, const uint8_t* input,
                             int32_t length);
ABIF_API int32_t Abif_Decode(const uint8_t* key, int32_t keyLength, uint8_t* output, const uint8_t* input,
                             int32_t length);

/*
 * The device. The device link is HTTP on the device's management service: for a network
 * connection at the device's address and the network port, for a USB connection at the
 * IPP-over-USB proxy on 127.0.0.1 and the USB port. The link is plain HTTP: the panel password
 * travels in the clear on it, as the device accepts nothing else. Every request waits at most the
 * connect timeout for the connection and ends at the connect timeout plus twice the read timeout,
 * or sooner when the answer is slower than 1 KB/s over the read timeout: a device that stops
 * answering or trickles gives ABIF_E_CONNECTION instead of a hang. An answer beyond its size
 * limits (status line and each header 4 KB, all headers 16 KB, body 1 MiB) or a book the device
 * could not hold gives ABIF_E_CORRUPT. A set is changed only when the device's whole answer
 * arrived and was sound.
 *
 * Any local user may listen on a loopback port first, the USB proxy's among them. A request to a
 * loopback address goes out only when the program that accepted the connection, and every
 * listener that could have, belongs to root, a system account or the user running the program;
 * otherwise nothing is sent (neither the request nor the password) and the call answers
 * ABIF_E_FOREIGN_LISTENER.
 *
 * device and password are ABIF_TEXT_BUFFER_CHARS buffers; password holds the panel password
 * (empty: none). The options arguments are taken as the program passes them (8, 31, 40).
 */

/* The ports of the network connection (default 80) and of the USB proxy (default 60000). */
ABIF_API int32_t Abif_SetDevicePorts(uint16_t networkPort, uint16_t usbPort);
/* Connect and read timeouts in milliseconds of every device call (default 3000 and 10000). */
ABIF_API int32_t Abif_SetDeviceTimeouts(uint32_t connectMs, uint32_t readMs);
/* Bytes sent to and received from devices by this process so far, HTTP headers included. */
ABIF_API int32_t Abif_GetDeviceTraffic(uint64_t* bytesSent, uint64_t* bytesReceived);

/* Fills device with the device's identifier for the connection type (ABIF_CONNECTION_) and, for
   a network connection, the address: an IPv4 address, an IPv6 address (with or without
   brackets) or a host name. Any other address is refused with ABIF_E_INVALID_ARGUMENT. */
ABIF_API int32_t AbifDevice_SetDestinationDevice(AbifChar* device, int32_t connectionType,
                                                 const AbifChar* address);
/* The device's status word (ABIF_STATUS_READY when ready), or a failure value. */
ABIF_API uint32_t AbifDevice_GetStatus(const AbifChar* device, uint32_t options);
/* Reads the device's whole address book into set, replacing its fax, e-mail and server records
   and the subject and body; the PC Fax records of the set stay. ABIF_E_PASSWORD (here and in
   UpdateData and WriteData): the password is missing or wrong, ask and call again;
   ABIF_E_PANEL_LOCKED: after too many wrong passwords the device refuses every one, the right
   one too, for a minute, so asking again is no use. */
ABIF_API int32_t AbifDevice_ReadData(const AbifChar* device, AbifDataHandle set, uint32_t options,
                                     AbifChar* password);
/* Asks for the panel password through the askPanelPassword hook and stores it in password.
   ABIF_OK, or ABIF_E_CANCELLED when the prompt was cancelled or no hook is registered. */
ABIF_API int32_t AbifDevice_CertificationPassword(const AbifChar* device, uint32_t options,
                                                  AbifChar* password);
/* Sends the differences from lastRead to newSet (added, changed and removed records, subject and
   body when changed) and puts the device's whole new address book into resultSet, as ReadData.
   ABIF_E_FAX_DELAYED: fax entries held by faxes waiting for a delayed start were left as they
   were, everything else was written; resultSet holds the device's content then too.
   A set filled by ReadData or UpdateData remembers the version of the book the device answered
   with (until its printer records are changed otherwise); as lastRead it makes the request name
   that version. When the device's book has changed since, the device writes nothing and answers
   ABIF_E_BOOK_CHANGED, and resultSet receives the device's book as it is now: merge newSet into
   it (ABIFData_Merge, with lastRead as the base) and update again with resultSet as lastRead, or
   read again. A lastRead without a version (built by the caller, or read from an older device)
   names none and its differences are applied to whatever the device holds. */
ABIF_API int32_t AbifDevice_UpdateData(const AbifChar* device, AbifDataHandle lastRead, AbifDataHandle newSet,
                                       AbifDataHandle resultSet, uint32_t options, AbifChar* password);
/* Replaces the whole address book of every destination by the set's, several devices at once,
   and writes each destination's result (ABIF_OK, ABIF_E_PASSWORD, ABIF_E_CONNECTION,
   ABIF_E_FAX_DELAYED, ...). The destinations are reached at their address and the network port;
   device is a device identifier, or null or empty when no device was ever connected. Calls on
   several threads at once are safe. ABIF_OK when every destination succeeded, else
   ABIF_E_FAILED (or the argument error, then also in every destination's result). */
ABIF_API int32_t AbifDevice_WriteData(const AbifChar* device, AbifDataHandle set, uint32_t options,
                                      AbifDestination* destinations, int32_t count);

#ifdef __cplusplus
}
#endif
