/*
 * Turns a draft mail into a request that the device's own mail program can open. send_email picks
 * one road by the host's platform: an intent on Android, a mailto address on iOS and elsewhere.
 * Each road turns exceptions into a logged or plain false, so callers see only whether the
 * hand-over started.
 */
#include "panels/buddypanel/mail.h"

#include <iostream>
#include <stdexcept>

#include "common/log.h"
#include "common/text.h"

namespace varnok::panels {
namespace {

std::string mailto_recipient(const Mail& mail) {
    return "mailto:" + percent_encode(mail.to_email, "@");
}

/// Every part is escaped (RFC 6068), so that no text can end the address or add a header to it.
std::string mailto_address(const Mail& mail) {
    return mailto_recipient(mail) + "?subject=" + percent_encode(mail.subject) +
           "&body=" + percent_encode(mail.body);
}

// The try block spans the whole function, so an unset system_browser, which throws
// std::bad_function_call when called, also ends as false.
bool open_mail_client(const MailHost& host, const Mail& mail) try {
    return host.system_browser(mailto_address(mail));
} catch (const std::exception&) {
    return false;
}

// True means only that the call returned without throwing; ios_open_url reports nothing back.
bool send_on_ios(const MailHost& host, const Mail& mail) try {
    host.ios_open_url(mailto_address(mail));
    return true;
} catch (const std::exception& error) {
    std::cerr << "iOS send failed: " << error.what() << std::endl;
    return false;
}

/// Runs on Android's own UI thread, which an exception must not reach.
void android_send(AndroidMail& android, const Mail& mail) try {
    // The recipient travels inside the address here, so extra_email stays empty, while subject and
    // text go as extras.
    const MailIntent for_mail_programs{.action = MailIntent::Action::SENDTO,
                                       .data = mailto_recipient(mail),
                                       .extra_subject = mail.subject,
                                       .extra_text = mail.body};
    const MailIntent for_any_sender{.action = MailIntent::Action::SEND,
                                    .type = "message/rfc822",
                                    .extra_email = {mail.to_email},
                                    .extra_subject = mail.subject,
                                    .extra_text = mail.body};
    // Order matters: the broader SEND intent is tried only when nothing takes the mailto one. The
    // first that resolves ends the function.
    for (const MailIntent& intent : {for_mail_programs, for_any_sender}) {
        if (android.resolve_activity(intent)) return android.start_chooser(intent, "Send email with");
    }
    LIB_LOG(info, "No email app found on Android device");
} catch (const std::exception& error) {
    LIB_LOG(info, "Android send failed: {}", error.what());
}

bool send_on_android(const MailHost& host, const Mail& mail) try {
    if (!host.android) throw std::runtime_error("there is no activity");
    // The task runs after send_email may have returned, so it holds its own copy of the mail. The
    // activity is held by reference and must outlive the task. What goes wrong inside the task is
    // only logged, since true has been returned by then.
    host.android->run_on_ui_thread([&android = *host.android, mail] { android_send(android, mail); });
    return true;
} catch (const std::exception& error) {
    LIB_LOG(info, "Android send failed: {}", error.what());
    return false;
}

}  // namespace

bool send_email(const MailHost& host, const Mail& mail) {
    LIB_LOG(info, "send_email() to {} ", mail.to_email);
    switch (host.PLAT_FORM) {
        case platform::Platform::Android:
            LIB_LOG(info, "Detected Android platform for sending email");
            return send_on_android(host, mail);
        case platform::Platform::IOS:
            LIB_LOG(info, "Detected iOS platform for sending email");
            return send_on_ios(host, mail);
        default:
            LIB_LOG(info, "Detected Desktop platform for sending email");
            return open_mail_client(host, mail);
    }
}

}  // namespace varnok::panels
