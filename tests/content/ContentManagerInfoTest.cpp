/*
 * Feeds download counts into ContentManagerInfo and checks its getters, the text report and the
 * arithmetic on its maps. The counters are kept by type and as totals; getLogInfo() hands them out
 * as a record whose toString() builds the report.
 */
#include <gtest/gtest.h>

#include "zarvo/content/ContentManagerInfo.h"

namespace zarvo::content {
namespace {

TEST(ContentManagerInfo, ReportsEachTypeAndTheTotals) {
    ContentManagerInfo info;
    for (const char* type : {"tile", "tile", "font"}) {
        info.addTryDownloadCount(type);
    }
    info.addDownloadCount("tile");
    // 3 << 19 is 1572864 bytes, or 1.5 times 1048576, which the report shows as 1.5.
    info.addDownloadBytes("tile", 3 << 19);
    info.addFileCachingHitCount("tile");
    info.addDoneCount("tile");

    // Rows follow the order of the type names, so font precedes tile although tile was counted
    // first. The cache section lists tile alone, the one type with a hit.
    EXPECT_EQ(info.getLogInfo().toString(),
              "\n*********************************\n\t\t시도\t완료\t용량\n"
              "font\t1\t0\t0\rtile\t2\t1\t1.5\r"
              "\ttotal\n\t시도: 3\n\t완료: 1\n\t용량: 1.5\n\n"
              "\nhit a cache\n\tmemory\tdisk\n\ttile: 0\t1\n");
}

// The getter for a type inserts it with zero, which is why font gets a row in the report although
// nothing was counted for it.
TEST(ContentManagerInfo, ReadingAnUncountedTypeEntersItWithNothing) {
    ContentManagerInfo info;
    info.addTryDownloadCount("tile");
    info.addDownloadBytes("tile", 40);
    info.addCancelCount();
    EXPECT_EQ(info.getTryDownloadCount("font"), 0);
    EXPECT_EQ(info.getDownloadBytes("tile"), 40);
    EXPECT_EQ(info.getTryDownloadCount(), 1);
    EXPECT_EQ(info.getCancelCount(), 1);
    EXPECT_EQ(info.getDonCount(), 0);
    EXPECT_TRUE(info.getLogInfo().toString().starts_with(
        "\n*********************************"
        "\n\t\t시도\t완료\t용량\nfont\t0\t0\t0\rtile\t1\t0\t0\r"));
}

TEST(ContentManagerInfo, ReportEntersTriedTypesAndStaysWithItsRecordAlone) {
    ContentManagerInfo info;
    info.addTryDownloadCount("tile");
    ContentLogInfo log = info.getLogInfo();
    EXPECT_FALSE(log.done.byType.contains("tile"));

    // toString() changes its record: it adds a zero for each tried type that the other maps lack,
    // and keeps the text in report. The totals stay as they were.
    const std::string report = log.toString();
    EXPECT_EQ(log.report, report);
    EXPECT_EQ(log.done.byType.at("tile"), 0);
    EXPECT_EQ(log.downloadBytes.byType.at("tile"), 0);
    EXPECT_EQ(log.done.total, 0);

    // Copying and assigning take the counts but leave the report text behind.
    const ContentLogInfo copy = log;
    EXPECT_EQ(copy.report, "");
    EXPECT_EQ(copy.done.byType, log.done.byType);
    ContentLogInfo assigned;
    assigned = log;
    EXPECT_EQ(assigned.report, "");
    EXPECT_EQ(assigned.tries.total, 1);
}

// A key missing from the second map counts as zero, so first stays 1 in both results, and a key
// found only in the second map is dropped.
TEST(ContentManagerInfo, MapsCombineOverTheKeysOfTheFirst) {
    const LogMap a{{"both", 5}, {"first", 1}};
    const LogMap b{{"both", 2}, {"second", 9}};
    EXPECT_EQ(PlusLogMap(a, b), (LogMap{{"both", 7}, {"first", 1}}));
    EXPECT_EQ(MinusLogMap(a, b), (LogMap{{"both", 3}, {"first", 1}}));
}

}  // namespace
}  // namespace zarvo::content
