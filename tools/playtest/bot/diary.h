#pragma once

#include <cstdint>
#include <string>

namespace ct {

class Playthrough;

/// The pace of a run: prints a line for each tier and stage as it is left, to tune tools/balance by.
class Diary {
public:
    explicit Diary(Playthrough& game);

    /// Such as "Venice.Stage2".
    static std::string Place();
    /// By the calendar, absences included.
    double Days() const;
    double DaysSincePurchase() const { return Days() - lastPurchaseDay; }
    double SecondsSinceBill() const;
    /// The most seconds without a purchase, a prize or a lesson in the first half hour.
    double LongestEarlyLull() const { return longestEarlyLull; }

    void NoteEvent(std::string_view what);
    void NotePurchase(std::string_view what, int64_t cash);
    void NoteOfflineIncome(int64_t cash) { chapter.offlineCash += cash; }
    /// Call it between errands.
    void Update();

private:
    struct Chapter {
        std::string title;
        double startSeconds = 0;
        int64_t startBills = 0;
        int64_t startCash = 0;
        int64_t spentCash = 0;
        int64_t offlineCash = 0;
        int purchases = 0;
    };

    Playthrough& game;
    int64_t startTimestamp;
    Chapter chapter;
    double lastPurchaseDay = 0;
    int64_t lastBill = 0;
    double lastBillSeconds = 0;
    double lastEventSeconds = 0;
    double longestEarlyLull = 0;
};

} // namespace ct
