#pragma once
/* Walks a list of up to eight parameters written (type, name): FBW_LIST(m, ctx, p...) gives
   m(ctx, type, name) for each, joined by commas; FBW_EACH gives them one after the other. */

#define FBW_COUNT(...) FBW_COUNT_(__VA_ARGS__, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define FBW_COUNT_(a1, a2, a3, a4, a5, a6, a7, a8, n, ...) n
#define FBW_CAT(a, b) FBW_CAT_(a, b)
#define FBW_CAT_(a, b) a##b

/* m(ctx, type, name) from one (type, name) */
#define FBW_APPLY(m, ctx, p) FBW_APPLY_(m, ctx, FBW_STRIP p)
#define FBW_APPLY_(m, ...) FBW_APPLY__(m, __VA_ARGS__)
#define FBW_APPLY__(m, ...) m(__VA_ARGS__)
#define FBW_STRIP(...) __VA_ARGS__

#define FBW_LIST(m, ctx, ...) FBW_CAT(FBW_LIST_, FBW_COUNT(__VA_ARGS__))(m, ctx, __VA_ARGS__)
#define FBW_LIST_1(m, c, p) FBW_APPLY(m, c, p)
#define FBW_LIST_2(m, c, p, ...) FBW_APPLY(m, c, p), FBW_LIST_1(m, c, __VA_ARGS__)
#define FBW_LIST_3(m, c, p, ...) FBW_APPLY(m, c, p), FBW_LIST_2(m, c, __VA_ARGS__)
#define FBW_LIST_4(m, c, p, ...) FBW_APPLY(m, c, p), FBW_LIST_3(m, c, __VA_ARGS__)
#define FBW_LIST_5(m, c, p, ...) FBW_APPLY(m, c, p), FBW_LIST_4(m, c, __VA_ARGS__)
#define FBW_LIST_6(m, c, p, ...) FBW_APPLY(m, c, p), FBW_LIST_5(m, c, __VA_ARGS__)
#define FBW_LIST_7(m, c, p, ...) FBW_APPLY(m, c, p), FBW_LIST_6(m, c, __VA_ARGS__)
#define FBW_LIST_8(m, c, p, ...) FBW_APPLY(m, c, p), FBW_LIST_7(m, c, __VA_ARGS__)

#define FBW_EACH(m, ctx, ...) FBW_CAT(FBW_EACH_, FBW_COUNT(__VA_ARGS__))(m, ctx, __VA_ARGS__)
#define FBW_EACH_1(m, c, p) FBW_APPLY(m, c, p)
#define FBW_EACH_2(m, c, p, ...) FBW_APPLY(m, c, p) FBW_EACH_1(m, c, __VA_ARGS__)
#define FBW_EACH_3(m, c, p, ...) FBW_APPLY(m, c, p) FBW_EACH_2(m, c, __VA_ARGS__)
#define FBW_EACH_4(m, c, p, ...) FBW_APPLY(m, c, p) FBW_EACH_3(m, c, __VA_ARGS__)
#define FBW_EACH_5(m, c, p, ...) FBW_APPLY(m, c, p) FBW_EACH_4(m, c, __VA_ARGS__)
#define FBW_EACH_6(m, c, p, ...) FBW_APPLY(m, c, p) FBW_EACH_5(m, c, __VA_ARGS__)
#define FBW_EACH_7(m, c, p, ...) FBW_APPLY(m, c, p) FBW_EACH_6(m, c, __VA_ARGS__)
#define FBW_EACH_8(m, c, p, ...) FBW_APPLY(m, c, p) FBW_EACH_7(m, c, __VA_ARGS__)

/* The pieces a call is made of */
#define FBW_PARAM(ctx, type, name) type name
#define FBW_NAME(ctx, type, name) name
#define FBW_FIELD(ctx, type, name) type name;
#define FBW_ARG(args, type, name) args->name
#define FBW_OFFSET(args, type, name) offsetof(args, name)
