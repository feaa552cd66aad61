#pragma once

#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"

#include <string>
#include <vector>

namespace ct {

// The server's own form of a mail, with its names as they go over the wire. Our mailbox keeps mails in a form of
// its own and reads the lists that the server sends in that form.

ENUM(MAIL_DATA_STATUS, UNKNOWN, RECEIVED, READED, READED_REWARD, COLLECTED, EXPIRED, total);

struct headerMail {
    std::string filters;
    std::string postedByUser;
    int32_t mailTimeLive = 0;
    int32_t mailTimestampCreated = 0;
    FIELDS(filters, postedByUser, mailTimeLive, mailTimestampCreated)
};

struct contentData {
    std::string title;
    std::string content;
    std::vector<std::string> rewards;
    FIELDS(title, content, rewards)
};

struct links {
    std::string title;
    std::string linkInfo;
    std::vector<std::string> rewards;
    FIELDS(title, linkInfo, rewards)
};

struct ranks {
    std::vector<contentData> ranking;
    ct::contentData myRanking;
    FIELDS(ranking, myRanking)
};

struct contentMails {
    ct::contentData contentData;
    std::vector<ct::links> links;
    std::vector<ct::ranks> ranks;
    FIELDS(contentData, links, ranks)
};

struct MailData {
    ct::headerMail headerMail;
    std::vector<ct::contentMails> contentMails;
    std::string settingsExtend;
    std::string mailID;
    FIELDS(headerMail, contentMails, settingsExtend, mailID)
};

struct mailStatus {
    std::string mailID;
    MAIL_DATA_STATUS status = MAIL_DATA_STATUS::UNKNOWN;
    FIELDS(mailID, status)
};

} // namespace ct
