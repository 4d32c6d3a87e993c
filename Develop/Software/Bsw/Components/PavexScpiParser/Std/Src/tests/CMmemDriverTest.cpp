// File names of remote commands resolved against the current drive and directory, and what the media
// folder then makes of them.

#include <gtest/gtest.h>

#include <string>

#include "CMmemDriver.h"
#include "MmemPathText.h"
#include "TempHome.h"
#include "generator/database/CParameterDatabase.h"
#include "generator/database/DatabaseDescription.h"
#include "generator/media/MediaFolder.h"

namespace {

// Fixes the drive at D: and defaults the directory to \streams, so a case table needs only the
// name sent. A relative "..\other\a.ts" thus starts from D:\streams\..\other\a.ts and ends as
// D:\other\a.ts.
std::string resolved(const char* name, const char* directory = "\\streams") {
    return CMmemDriver::ResolveAgainst(QString::fromUtf8(name), QStringLiteral("D:"), QString::fromUtf8(directory))
        .toStdString();
}

TEST(CMmemDriver, NamesResolveAgainstTheCurrentDriveAndDirectory) {
    struct Case {
        const char* name;
        const char* result;
    };
    // Current drive D:, current directory \streams.
    const Case cases[] = {
        {"test.ts", "D:\\streams\\test.ts"},
        {"/streams/test.ts", "D:\\streams\\test.ts"},
        {"C:\\data\\", "C:\\data"},                   // C:\ is a volume root
        {"", "D:\\streams"},
        {"D:\\streams\\*.ts", "D:\\streams\\*.ts"},   // the wildcard stays the last part
        {"sub/clip?.avf", "D:\\streams\\sub\\clip?.avf"},
        {"..\\other\\a.ts", "D:\\other\\a.ts"},
        {"e:/x//y/./z.ts", "e:\\x\\y\\z.ts"},
        {"\\\\server\\share\\a.ts", "\\\\server\\share\\a.ts"},  // no network volume: keeps its form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resolved(c.name), c.result);
    }
    EXPECT_EQ(resolved("", "\\"), "D:\\");
}

TEST(CMmemDriver, TheMediaFolderTakesDriveNamesAndRefusesNetworkNamesAndClimbing) {
    testing_support::TempHome home("pavex-mmem-test");
    struct Case {
        const char* name;
        bool bAccepted;
    };
    // Starting in \streams, the first ".." of the climbing name uses up the only directory and the
    // second already leaves the root. "D:\..\x.ts" leaves it at once, since it ignores the current
    // directory.
    const Case cases[] = {
        {"test.ts", true},
        {"\\\\server\\share\\a.ts", false},
        {"..\\..\\..\\etc\\passwd", false},  // climbs above the drive's root
        {"D:\\..\\x.ts", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name passes through both stages, as a remote command's would: first to a full
        // Windows name, then to a path below the media folder. "test.ts" becomes
        // D:\streams\test.ts and then streams/test.ts, without the drive letter.
        const std::string name = resolved(c.name);
        std::string path;
        EXPECT_EQ(BtResolveMediaPath(name, path), c.bAccepted) << name;
        if (c.bAccepted) { EXPECT_EQ(path, BtMediaFolder() + "streams/test.ts"); }
    }
}

// Without partners, and with a whole database as partner, which has no parameter at the empty path (its
// refusal is dropped), the defaults apply.
TEST(CMmemDriver, WithoutPartnersTheDefaultsApply) {
    // The database holds C: for the drive, which differs from the default D:, so a value taken
    // from it by mistake would show in the checks below.
    CDatabaseDescription description;
    std::string error;
    ASSERT_TRUE(ParseDatabaseDescription(R"({"name": "MmemPartners", "parameters": [
      {"path": "DBRemoteGroup:Drive", "type": "string", "initial": "C:"}]})",
                                         description, error))
        << error;
    CSmartPtr<IBTDatabaseGroupNavigation> database;
    database.Attach(CParameterDatabase::Create(description, error));
    ASSERT_NE(database, nullptr) << error;
    // One pointer serves as both partners: null in the first round, the whole database in the
    // second. Both rounds must give the same results.
    for (IUnknown* partner : {static_cast<IUnknown*>(nullptr), static_cast<IUnknown*>(database.GetInterfacePtr())}) {
        SCOPED_TRACE(partner == nullptr ? "no partners" : "database partners");
        CMmemDriver driver;
        driver.SetPartners(partner, partner);
        EXPECT_EQ(driver.CurrentDrive().ToUtf8(), "D:");
        EXPECT_EQ(driver.CurrentDirectory().ToUtf8(), "\\");
        const CBtString name(u"clips/bars.avf");
        EXPECT_EQ(driver.ResolvePath(name).ToUtf8(), "D:\\clips\\bars.avf");
        // A null name counts as an empty one and yields the current directory, here the root.
        EXPECT_EQ(driver.ResolvePath(nullptr).ToUtf8(), "D:\\");
    }
}

TEST(MmemPathText, HelpersFollowWindowsNames) {
    EXPECT_TRUE(IsUncPath(QStringLiteral("\\\\s\\x")));
    EXPECT_FALSE(IsUncPath(QStringLiteral("\\s")));
    EXPECT_TRUE(HasDriveLetter(QStringLiteral("c:")));
    EXPECT_FALSE(HasDriveLetter(QStringLiteral("c")));
    struct Case {
        const char* first;
        const char* second;
        const char* joined;
    };
    // However many separators meet at the seam, one remains: "\streams\\" and "\test.ts" give
    // "\streams\test.ts". An empty first part still puts a separator in front, so "x" becomes
    // "\x".
    const Case joins[] = {
        {"\\streams", "test.ts", "\\streams\\test.ts"},
        {"\\streams\\\\", "\\test.ts", "\\streams\\test.ts"},
        {"", "x", "\\x"},
        {"D:", "*.ts", "D:\\*.ts"},
    };
    for (const Case& c : joins) {
        SCOPED_TRACE(c.joined);
        EXPECT_EQ(JoinPath(QString::fromUtf8(c.first), QString::fromUtf8(c.second)).toStdString(), c.joined);
    }
    // Stripping stops at the last separator, so a root stays "\" and does not turn into an empty
    // text.
    EXPECT_EQ(StripTrailingSeparators(QStringLiteral("\\\\")).toStdString(), "\\");
    EXPECT_EQ(EnsureTrailingSeparator(QString()).toStdString(), "\\");

    // The directory is both input and output: a successful split cuts the wildcard part off it and
    // moves that part to the pattern.
    QString directory = QStringLiteral("\\streams\\*.ts");
    QString pattern;
    EXPECT_TRUE(SplitWildcard(directory, pattern));
    EXPECT_EQ(directory.toStdString(), "\\streams");
    EXPECT_EQ(pattern.toStdString(), "*.ts");
    directory = QStringLiteral("streams");
    // Without a wildcard in the last part there is nothing to split, which the return value tells;
    // the pattern still holds text from the call before and is not looked at here.
    EXPECT_FALSE(SplitWildcard(directory, pattern));

    QString root;
    EXPECT_TRUE(FindVolumeRoot(QStringLiteral("C:\\data\\x"), root));
    EXPECT_EQ(root.toStdString(), "C:");
    // The root still holds "C:" from the call before, so the empty text checked next shows that a
    // failed search clears its output.
    EXPECT_FALSE(FindVolumeRoot(QStringLiteral("\\\\server\\share\\x"), root));
    EXPECT_TRUE(root.isEmpty());
}

}  // namespace
