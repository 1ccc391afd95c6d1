#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <streambuf>
#include <string>

namespace bodelab_test {

// A stream whose text is made as it is read, piece by piece, so a test can hand a reader a
// script of gigabytes without holding it; it counts the bytes read.
class GeneratedText : public std::streambuf {
  public:
    // `nextPiece` puts the next piece into its argument, or returns false at the end.
    explicit GeneratedText(std::function<bool(std::string&)> nextPiece)
        : nextPiece_(std::move(nextPiece)), stream_(this) {}
    std::istream& stream() { return stream_; }
    std::size_t bytesRead() const {
        return handedOut_ - static_cast<std::size_t>(egptr() - gptr());
    }

  protected:
    int_type underflow() override {
        piece_.clear();
        while (piece_.empty()) {
            if (!nextPiece_(piece_)) {
                return traits_type::eof();
            }
        }
        handedOut_ += piece_.size();
        setg(piece_.data(), piece_.data(), piece_.data() + piece_.size());
        return traits_type::to_int_type(piece_[0]);
    }

  private:
    std::function<bool(std::string&)> nextPiece_;
    std::string piece_;
    std::size_t handedOut_ = 0;
    std::istream stream_;
};

} // namespace bodelab_test
