/*
 * Decodes the first frame of a PNG through WIC into 32-bit BGRA pixels. One chain of calls carries
 * the work, and the first failure ends it with an empty result, so a caller gets a fully copied
 * picture or nothing.
 */
#include "tests/windows/host/PngFile.h"

#include <windows.h>

#include <wincodec.h>  // after windows.h
#include <wrl/client.h>

#include <set>

namespace valtriq::test {

using Microsoft::WRL::ComPtr;

std::size_t Picture::colours() const {
    // Whole 32-bit values are compared, so two pixels that differ only in alpha count as two. No
    // pixels gives 0.
    return std::set<std::uint32_t>(pixels.begin(), pixels.end()).size();
}

std::optional<Picture> readPng(const std::filesystem::path& file) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::optional<Picture> picture;
    {
        // This inner scope releases the COM pointers before CoUninitialize runs below.
        ComPtr<IWICImagingFactory> factory;
        ComPtr<IWICBitmapDecoder> decoder;
        ComPtr<IWICBitmapFrameDecode> frame;
        ComPtr<IWICFormatConverter> converter;
        GUID format{};
        Picture p;
        if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_PPV_ARGS(&factory))) &&
            SUCCEEDED(factory->CreateDecoderFromFilename(
                file.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand, &decoder)) &&
            SUCCEEDED(decoder->GetContainerFormat(&format)) && format == GUID_ContainerFormatPng &&
            SUCCEEDED(decoder->GetFrame(0, &frame)) &&
            SUCCEEDED(frame->GetSize(&p.width, &p.height)) &&
            SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
            SUCCEEDED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA,
                                            WICBitmapDitherTypeNone, nullptr, 0.0,
                                            WICBitmapPaletteTypeCustom))) {
            // Rows are packed without padding: a 3 by 2 picture has 6 pixels, a stride of 12 bytes
            // and a 24-byte buffer.
            p.pixels.resize(std::size_t{p.width} * p.height);
            if (SUCCEEDED(converter->CopyPixels(nullptr, p.width * 4,
                                                static_cast<UINT>(p.pixels.size() * 4),
                                                reinterpret_cast<BYTE*>(p.pixels.data()))))
                picture = std::move(p);
        }
    }
    // Only a successful CoInitializeEx, S_FALSE included, is balanced; a thread already in another
    // apartment mode is left as it was.
    if (SUCCEEDED(com)) CoUninitialize();
    return picture;
}

}  // namespace valtriq::test
