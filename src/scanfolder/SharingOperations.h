#pragma once

#include <QString>

class ISharingPlatform;

// A generated account for the scanner.
struct ScanLogin
{
    QString name;
    QString password;
};

// The three parts of a network path \\server\share\rest.
struct UncParts
{
    QString server;
    QString share;
    QString rest;
};

// The operations on this computer that the scan-folder wizard and the sharing upkeep use, on top
// of one platform. Generated names and passwords come from the system's cryptographically secure
// generator. No operation shows a message: the callers say what failed.
class SharingOperations
{
public:
    explicit SharingOperations(ISharingPlatform& platform);

    QString GetLocalComputerName() const;
    QString GetLocalIpAddress() const;
    // The name is this computer's name or its address (ignoring case).
    bool IsThisComputer(const QString& name) const;

    // \\server\share... with a non-empty server; forward slashes count as backslashes.
    static bool IsUncPath(const QString& path);
    static UncParts SplitUncPath(const QString& path);

    // The first share whose path is the folder; empty when none or when shares cannot be listed.
    QString FindShareOfFolder(const QString& folder) const;
    // The folder of the share when the server is this computer; empty otherwise or when unknown.
    QString FindFolderOfShare(const QString& server, const QString& share) const;
    // "SCAN_" + 8 random upper-case letters or digits + "$", not used yet; empty when the shares
    // cannot be listed or every try collided.
    QString GenerateShareName() const;
    // The maker abbreviation, "_" and 8 random letters or digits, not used yet, and a password of
    // 14 random letters or digits.
    ScanLogin GenerateScanAccount() const;

    bool AccountExists(const QString& name) const;
    // A local account of that name carrying the scanner account's comment.
    bool IsScanServiceAccount(const QString& name) const;
    bool IsAccountEnabled(const QString& name);
    bool SetAccountEnabled(const QString& name, bool enable);
    bool CreateScanAccount(const QString& name, const QString& password);
    // Succeeds without change when a share of that name exists already (ignoring case).
    bool ShareFolder(const QString& folder, const QString& shareName, const QString& accountName,
                     const QString& password);
    // Whether the wizard may be offered: a share name can be made and named accounts can log on.
    bool IsQuickSettingAvailable() const;

private:
    ISharingPlatform& m_platform;
};
