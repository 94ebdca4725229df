#pragma once
// The resources of the host executable (qzv-host.rc), and of the programs that test it.

#define VALTRIQ_IDD_LOGIN 100
#define VALTRIQ_IDC_DATABASE 101
#define VALTRIQ_IDC_USER 102
#define VALTRIQ_IDC_PASSWORD 103
