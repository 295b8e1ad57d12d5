#include "app/printer/preview_uploads.hh"

#include <pappl/pappl.h>

#include <algorithm>
#include <cstdio>

#include "platform/system/printer_host.hh"

namespace tenji {

std::string RandomToken() {
  std::string token;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    std::snprintf(part, sizeof(part), "%08x", papplGetRand());
    token += part;
  }
  return token;
}

void PreviewUploads::SetSpool(const std::string& spoolDirectory) {
  std::lock_guard<std::mutex> lock(mutex_);
  spool_ = spoolDirectory;
}

PreviewUpload PreviewUploads::Add(const std::string& session) {
  std::lock_guard<std::mutex> lock(mutex_);
  PreviewUpload upload;
  upload.name = RandomToken();
  upload.session = session;
  upload.document = spool_ + "/preview-" + upload.name + ".doc";
  upload.pictures = spool_ + "/preview-" + upload.name;
  const auto ofSession = [&](const PreviewUpload& kept) { return kept.session == session; };
  if (static_cast<std::size_t>(std::count_if(kept_.begin(), kept_.end(), ofSession)) >= kPerSession) {
    auto oldest = std::find_if(kept_.begin(), kept_.end(), ofSession);
    RemoveFiles(*oldest);
    kept_.erase(oldest);
  }
  if (kept_.size() >= kInAll) {
    RemoveFiles(kept_.front());
    kept_.pop_front();
  }
  kept_.push_back(upload);
  return upload;
}

std::optional<PreviewUpload> PreviewUploads::Find(const std::string& session, const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const PreviewUpload& kept : kept_)
    if (kept.name == name && kept.session == session && !session.empty()) return kept;
  return std::nullopt;
}

void PreviewUploads::Remove(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = std::find_if(kept_.begin(), kept_.end(), [&](const PreviewUpload& kept) { return kept.name == name; });
  if (found == kept_.end()) return;
  RemoveFiles(*found);
  kept_.erase(found);
}

std::string PreviewUploads::JobCopyPath() {
  std::lock_guard<std::mutex> lock(mutex_);
  return spool_ + "/preview-" + RandomToken() + ".job";
}

void PreviewUploads::RemoveFiles(const PreviewUpload& upload) {
  RemoveFileOrFolder(upload.document);
  RemoveFileOrFolder(upload.pictures);
}

}  // namespace tenji
