#pragma once

#include <string_view>

namespace ct {

class MainGameEmail {
public:
    /// Starts a mail to support, with the details that they will ask for.
    void OpenCustomerSupportEmail() const;
    void SendMailDefault(std::string_view emailTo, std::string_view subject, std::string_view body) const;
};

} // namespace ct
