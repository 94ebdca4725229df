/*
 * Takes a picture of a window by copying the screen pixels beneath it, then encodes them as a PNG
 * through WIC. The copy comes from the screen and not from the window, so the window is first
 * raised and repainted. A GDI bitmap carries the pixels from the copying step to the encoding
 * step, and failures come back as text rather than as exceptions.
 */
#include "host/windows/WindowPicture.h"

#include <wincodec.h>  // after windows.h
#include <wrl/client.h>

#include "platform/SystemError.h"

namespace valtriq::host {

namespace {

using Microsoft::WRL::ComPtr;

std::string failed(const char* step, HRESULT result) {
    return std::string(step) + ": " + platform::systemErrorText(static_cast<unsigned long>(result));
}

// COM for this thread while the picture is written, if it was not already there.
class ComScope {
  public:
    // S_FALSE, for a thread that already has COM, counts as success and needs its own
    // CoUninitialize. When the thread has another threading model the call fails, and the
    // destructor then leaves that COM alone.
    ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

  private:
    HRESULT result_;
};

// The screen's pixels under the window, as a bitmap of the caller's.
HBITMAP grab(HWND window, int& width, int& height) {
    RECT r{};
    GetWindowRect(window, &r);
    width = r.right - r.left;
    height = r.bottom - r.top;
    // A failed GetWindowRect leaves the zeroed rectangle, so it ends here too.
    if (width <= 0 || height <= 0) return nullptr;
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    // Made from the screen's DC: a new memory DC holds a monochrome bitmap, and one compatible
    // with it would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    if (memory != nullptr && bitmap != nullptr) {
        const HGDIOBJ before = SelectObject(memory, bitmap);
        // For a window from (100, 50) to (740, 530) this copies 640 x 480 pixels. CAPTUREBLT takes
        // in layered windows as well.
        if (!BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY | CAPTUREBLT)) {
            SelectObject(memory, before);
            DeleteObject(bitmap);
            bitmap = nullptr;
        } else {
            // The bitmap must be out of the DC before the caller uses or deletes it.
            SelectObject(memory, before);
        }
    }
    if (memory != nullptr) DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

std::string encodePng(HBITMAP bitmap, int width, int height, const std::filesystem::path& file) {
    // Declared before the COM pointers so that it is destroyed after them: the interfaces must be
    // released while COM is still up.
    const ComScope com;
    ComPtr<IWICImagingFactory> factory;
    HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_PPV_ARGS(&factory));
    if (FAILED(hr)) return failed("no imaging component", hr);
    ComPtr<IWICBitmap> source;
    hr = factory->CreateBitmapFromHBITMAP(bitmap, nullptr, WICBitmapIgnoreAlpha, &source);
    if (FAILED(hr)) return failed("cannot read the picture", hr);
    ComPtr<IWICStream> stream;
    hr = factory->CreateStream(&stream);
    if (SUCCEEDED(hr)) hr = stream->InitializeFromFilename(file.c_str(), GENERIC_WRITE);
    if (FAILED(hr)) return failed("cannot write the file", hr);
    ComPtr<IWICBitmapEncoder> encoder;
    hr = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder);
    if (SUCCEEDED(hr)) hr = encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache);
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> properties;
    if (SUCCEEDED(hr)) hr = encoder->CreateNewFrame(&frame, &properties);
    if (SUCCEEDED(hr)) hr = frame->Initialize(properties.Get());
    if (SUCCEEDED(hr)) hr = frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height));
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (SUCCEEDED(hr)) hr = frame->SetPixelFormat(&format);
    if (SUCCEEDED(hr)) hr = frame->WriteSource(source.Get(), nullptr);
    // The frame has to be committed before its encoder, or the PNG is not complete.
    if (SUCCEEDED(hr)) hr = frame->Commit();
    if (SUCCEEDED(hr)) hr = encoder->Commit();
    if (FAILED(hr)) return failed("cannot encode the PNG", hr);
    return {};
}

}  // namespace

std::string writeWindowPicture(HWND window, const std::filesystem::path& file) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    GdiFlush();
    int width = 0, height = 0;
    const HBITMAP bitmap = grab(window, width, height);
    if (bitmap == nullptr) return "cannot read the screen under the window";
    std::string why = encodePng(bitmap, width, height, file);
    DeleteObject(bitmap);
    return why;
}

}  // namespace valtriq::host
