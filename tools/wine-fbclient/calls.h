/* The client's calls that go through to Linux's libfbclient: result type, name, parameters.
   Included once for each thing made from it, with FBW_CALL (returns a value), FBW_VOID
   (returns nothing) and FBW_TM (takes or fills a struct tm, which the Linux side converts
   between Windows' nine ints and glibc's longer struct) defined by the includer.
   isc_start_transaction is not here: it takes a variable list, which the Windows side turns
   into the array of isc_start_multiple. */

/* attachments */
FBW_CALL(ISC_STATUS, isc_attach_database, (ISC_STATUS*, status), (short, file_length),
         (const ISC_SCHAR*, file_name), (isc_db_handle*, db), (short, dpb_length),
         (const ISC_SCHAR*, dpb))
FBW_CALL(ISC_STATUS, isc_create_database, (ISC_STATUS*, status), (short, file_length),
         (const ISC_SCHAR*, file_name), (isc_db_handle*, db), (short, dpb_length),
         (const ISC_SCHAR*, dpb), (short, db_type))
FBW_CALL(ISC_STATUS, isc_detach_database, (ISC_STATUS*, status), (isc_db_handle*, db))
FBW_CALL(ISC_STATUS, isc_drop_database, (ISC_STATUS*, status), (isc_db_handle*, db))
FBW_CALL(ISC_STATUS, isc_database_info, (ISC_STATUS*, status), (isc_db_handle*, db),
         (short, items_length), (const ISC_SCHAR*, items), (short, buffer_length),
         (ISC_SCHAR*, buffer))
FBW_CALL(ISC_STATUS, fb_ping, (ISC_STATUS*, status), (isc_db_handle*, db))
FBW_CALL(ISC_STATUS, fb_cancel_operation, (ISC_STATUS*, status), (isc_db_handle*, db),
         (ISC_USHORT, option))

/* transactions */
FBW_CALL(ISC_STATUS, isc_start_multiple, (ISC_STATUS*, status), (isc_tr_handle*, tr),
         (short, count), (void*, tebs))
FBW_CALL(ISC_STATUS, isc_commit_transaction, (ISC_STATUS*, status), (isc_tr_handle*, tr))
FBW_CALL(ISC_STATUS, isc_commit_retaining, (ISC_STATUS*, status), (isc_tr_handle*, tr))
FBW_CALL(ISC_STATUS, isc_rollback_transaction, (ISC_STATUS*, status), (isc_tr_handle*, tr))
FBW_CALL(ISC_STATUS, isc_rollback_retaining, (ISC_STATUS*, status), (isc_tr_handle*, tr))
FBW_CALL(ISC_STATUS, isc_prepare_transaction, (ISC_STATUS*, status), (isc_tr_handle*, tr))
FBW_CALL(ISC_STATUS, isc_transaction_info, (ISC_STATUS*, status), (isc_tr_handle*, tr),
         (short, items_length), (const ISC_SCHAR*, items), (short, buffer_length),
         (ISC_SCHAR*, buffer))
FBW_CALL(ISC_STATUS, isc_reconnect_transaction, (ISC_STATUS*, status), (isc_db_handle*, db),
         (isc_tr_handle*, tr), (short, id_length), (const ISC_SCHAR*, id))

/* statements */
FBW_CALL(ISC_STATUS, isc_dsql_allocate_statement, (ISC_STATUS*, status), (isc_db_handle*, db),
         (isc_stmt_handle*, stmt))
FBW_CALL(ISC_STATUS, isc_dsql_alloc_statement2, (ISC_STATUS*, status), (isc_db_handle*, db),
         (isc_stmt_handle*, stmt))
FBW_CALL(ISC_STATUS, isc_dsql_prepare, (ISC_STATUS*, status), (isc_tr_handle*, tr),
         (isc_stmt_handle*, stmt), (unsigned short, length), (const ISC_SCHAR*, sql),
         (unsigned short, dialect), (XSQLDA*, out))
FBW_CALL(ISC_STATUS, isc_dsql_describe, (ISC_STATUS*, status), (isc_stmt_handle*, stmt),
         (unsigned short, dialect), (XSQLDA*, out))
FBW_CALL(ISC_STATUS, isc_dsql_describe_bind, (ISC_STATUS*, status), (isc_stmt_handle*, stmt),
         (unsigned short, dialect), (XSQLDA*, in))
FBW_CALL(ISC_STATUS, isc_dsql_execute, (ISC_STATUS*, status), (isc_tr_handle*, tr),
         (isc_stmt_handle*, stmt), (unsigned short, dialect), (const XSQLDA*, in))
FBW_CALL(ISC_STATUS, isc_dsql_execute2, (ISC_STATUS*, status), (isc_tr_handle*, tr),
         (isc_stmt_handle*, stmt), (unsigned short, dialect), (const XSQLDA*, in),
         (const XSQLDA*, out))
FBW_CALL(ISC_STATUS, isc_dsql_execute_immediate, (ISC_STATUS*, status), (isc_db_handle*, db),
         (isc_tr_handle*, tr), (unsigned short, length), (const ISC_SCHAR*, sql),
         (unsigned short, dialect), (const XSQLDA*, in))
FBW_CALL(ISC_STATUS, isc_dsql_exec_immed2, (ISC_STATUS*, status), (isc_db_handle*, db),
         (isc_tr_handle*, tr), (unsigned short, length), (const ISC_SCHAR*, sql),
         (unsigned short, dialect), (const XSQLDA*, in), (const XSQLDA*, out))
FBW_CALL(ISC_STATUS, isc_dsql_fetch, (ISC_STATUS*, status), (isc_stmt_handle*, stmt),
         (unsigned short, dialect), (const XSQLDA*, out))
FBW_CALL(ISC_STATUS, isc_dsql_free_statement, (ISC_STATUS*, status), (isc_stmt_handle*, stmt),
         (unsigned short, option))
FBW_CALL(ISC_STATUS, isc_dsql_sql_info, (ISC_STATUS*, status), (isc_stmt_handle*, stmt),
         (short, items_length), (const ISC_SCHAR*, items), (short, buffer_length),
         (ISC_SCHAR*, buffer))
FBW_CALL(ISC_STATUS, isc_dsql_set_cursor_name, (ISC_STATUS*, status), (isc_stmt_handle*, stmt),
         (const ISC_SCHAR*, name), (unsigned short, type))

/* blobs */
FBW_CALL(ISC_STATUS, isc_create_blob, (ISC_STATUS*, status), (isc_db_handle*, db),
         (isc_tr_handle*, tr), (isc_blob_handle*, blob), (ISC_QUAD*, id))
FBW_CALL(ISC_STATUS, isc_create_blob2, (ISC_STATUS*, status), (isc_db_handle*, db),
         (isc_tr_handle*, tr), (isc_blob_handle*, blob), (ISC_QUAD*, id), (short, bpb_length),
         (const ISC_SCHAR*, bpb))
FBW_CALL(ISC_STATUS, isc_open_blob, (ISC_STATUS*, status), (isc_db_handle*, db),
         (isc_tr_handle*, tr), (isc_blob_handle*, blob), (ISC_QUAD*, id))
FBW_CALL(ISC_STATUS, isc_open_blob2, (ISC_STATUS*, status), (isc_db_handle*, db),
         (isc_tr_handle*, tr), (isc_blob_handle*, blob), (ISC_QUAD*, id), (ISC_USHORT, bpb_length),
         (const ISC_UCHAR*, bpb))
FBW_CALL(ISC_STATUS, isc_get_segment, (ISC_STATUS*, status), (isc_blob_handle*, blob),
         (unsigned short*, got), (unsigned short, buffer_length), (ISC_SCHAR*, buffer))
FBW_CALL(ISC_STATUS, isc_put_segment, (ISC_STATUS*, status), (isc_blob_handle*, blob),
         (unsigned short, length), (const ISC_SCHAR*, segment))
FBW_CALL(ISC_STATUS, isc_close_blob, (ISC_STATUS*, status), (isc_blob_handle*, blob))
FBW_CALL(ISC_STATUS, isc_cancel_blob, (ISC_STATUS*, status), (isc_blob_handle*, blob))
FBW_CALL(ISC_STATUS, isc_blob_info, (ISC_STATUS*, status), (isc_blob_handle*, blob),
         (short, items_length), (const ISC_SCHAR*, items), (short, buffer_length),
         (ISC_SCHAR*, buffer))

/* errors */
FBW_CALL(ISC_LONG, fb_interpret, (ISC_SCHAR*, buffer), (unsigned int, buffer_length),
         (const ISC_STATUS**, cursor))
FBW_CALL(ISC_LONG, isc_sqlcode, (const ISC_STATUS*, status))
FBW_VOID(fb_sqlstate, (char*, sqlstate), (const ISC_STATUS*, status))
FBW_VOID(isc_sql_interprete, (short, sqlcode), (ISC_SCHAR*, buffer), (short, buffer_length))

/* numbers, dates and times */
FBW_CALL(ISC_LONG, isc_vax_integer, (const ISC_SCHAR*, bytes), (short, length))
FBW_CALL(ISC_INT64, isc_portable_integer, (const ISC_UCHAR*, bytes), (short, length))
FBW_TM(isc_encode_sql_date, (const void*, tm), (ISC_DATE*, date))
FBW_TM(isc_decode_sql_date, (const ISC_DATE*, date), (void*, tm))
FBW_TM(isc_encode_sql_time, (const void*, tm), (ISC_TIME*, time))
FBW_TM(isc_decode_sql_time, (const ISC_TIME*, time), (void*, tm))
FBW_TM(isc_encode_timestamp, (const void*, tm), (ISC_TIMESTAMP*, timestamp))
FBW_TM(isc_decode_timestamp, (const ISC_TIMESTAMP*, timestamp), (void*, tm))
